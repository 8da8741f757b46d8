#pragma once

#include "platform/cloud/server_link.h"

#include <cstdio>
#include <vector>

namespace kickstand {

/// One of the project's own programs, running beside the test. It is killed if it outlives this.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments);
    Program(const Program&) = delete;
    ~Program();

    /// The next line of its standard output, without the line break; empty once it has ended.
    std::string readLine();

    /// Sends it a signal, unless that is 0, and waits. Gives its exit code, or -1 if a signal ended it.
    int end(int signal = 0);

private:
    int process_ = 0;
    std::FILE* output_ = nullptr;
};

/// A kickstand-server on a free port of loopback.
class ServerProgram : public Program {
public:
    explicit ServerProgram(const std::string& dataFolder, std::vector<std::string> arguments = {});

    std::string name; ///< As --server takes it.
};

} // namespace kickstand
