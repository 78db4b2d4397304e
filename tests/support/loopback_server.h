#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A real web server on a free port of this machine, which can misbehave on request.
//
//   LoopbackServer server;
//   server.ServeFolder("/", siteFolder);
//   server.Answer("/ab/request", "[]");
//   server.Break("level-3.bundle", Fault::CutBody);
class LoopbackServer {
 public:
  enum class Fault {
    NotFound,
    ServerError,
    HtmlPage,   // status 200 with a page in place of the body, as a hotel's network answers
    CutBody,    // announces the whole body and hangs up half-way
    FlipBytes,  // a few bytes in the middle of the body
    Stall,      // sends half the body, and the rest after Release
    Hold,       // says nothing until Release
    Trickle,    // sends a byte every 50 ms until Release, and the rest after it
  };

  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  // Url("/a.json") is "http://127.0.0.1:PORT/a.json"; Url() is what the services option takes.
  std::string Url(const std::string& path = "") const;

  // These hold for every method. A canned answer comes before the folders, and any other path is 404 "Not Found".
  void ServeFolder(const std::string& pathPrefix, const std::filesystem::path& folder);
  void Answer(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, const std::string& location);

  // Spoils the answer to every path that contains `pathPart`, until Release.
  void Break(const std::string& pathPart, Fault fault);
  // Ends all faults and lets stalled and held answers go on.
  void Release();

  // What has been asked so far, in order. An empty filter matches all.
  std::vector<Request> Requests(const std::string& method = "", const std::string& pathPart = "") const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
