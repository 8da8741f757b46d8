/*
 * Starts programs as child processes with their standard output on a pipe, reads that line by
 * line, and ends them with a signal or by waiting. process_ is 0 once the child has been waited
 * for.
 */
#include "support/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace kickstand {

namespace {

std::vector<std::string> withPlace(std::vector<std::string> arguments, const std::string& dataFolder) {
    arguments.insert(arguments.end(), {"--port", "0", "--data", dataFolder});
    return arguments;
}

} // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments) {
    // The program is looked for in the folder of the running test's own executable.
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(name));
    // Points into the strings of arguments, which must not change until the spawn. The list has to
    // end with a null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // The child loses both ends when it starts its program and keeps only the copy made as its
    // standard output.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&process_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, readLine would never see the end of the output.
    close(ends[1]);
    if (error != 0)
        throw std::runtime_error("cannot start " + name);
    output_ = fdopen(ends[0], "r");
}

Program::~Program() {
    if (process_ != 0)
        end(SIGKILL);
    std::fclose(output_);
}

std::string Program::readLine() {
    std::string line;
    for (int letter; (letter = std::fgetc(output_)) != EOF && letter != '\n';)
        line += char(letter);
    return line;
}

int Program::end(int signal) {
    // A process id of 0 would send the signal to the test's whole process group.
    if (process_ == 0)
        throw std::logic_error("the program has already ended");
    kill(process_, signal);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ServerProgram::ServerProgram(const std::string& dataFolder, std::vector<std::string> arguments)
    : Program("kickstand-server", withPlace(std::move(arguments), dataFolder)) {
    const std::string greeting = readLine();
    // The last word of the greeting, or all of it if it has no space.
    name = greeting.substr(greeting.rfind(' ') + 1);
}

} // namespace kickstand
