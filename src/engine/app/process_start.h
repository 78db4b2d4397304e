#pragma once

namespace engine {

// Readies the process for what its surroundings may do to it. Called first thing, before any library starts or any
// file is opened:
// - a standard stream that was closed is opened on /dev/null, so that the next file opened does not take its place
//   and receive the log's lines or the driver's answers;
// - a log or an answer that nobody reads any more is dropped, its write failing with EPIPE instead of ending the
//   process;
// - with `quitOnSignals`, SIGINT, SIGTERM and SIGHUP ask for the app's own quit (QuitSignalled), whenever they come.
void TakeOverProcess(bool quitOnSignals);

// Whether a quit signal has come since TakeOverProcess.
bool QuitSignalled();

}  // namespace engine
