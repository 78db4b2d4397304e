// Serves a folder on loopback for a test in the shell: serve_site FOLDER. Says the base address, then carries out a
// command a line and answers each:
//   count PART    how many GETs have asked for a path that contains PART so far
//   hold PART     answers to such paths wait until `release`
//   release
// Ends with its input.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "support/loopback_server.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: serve_site FOLDER\n", stderr);
    return 2;
  }
  LoopbackServer server;
  server.ServeFolder("/", argv[1]);
  std::cout << server.Url() << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command, part;
    words >> command >> part;
    if (command == "count") {
      std::cout << server.Requests("GET", part).size() << std::endl;
    } else if (command == "hold") {
      server.Break(part, LoopbackServer::Fault::Hold);
      std::cout << "ok" << std::endl;
    } else if (command == "release") {
      server.Release();
      std::cout << "ok" << std::endl;
    } else {
      std::cout << "unknown command" << std::endl;
    }
  }
}
