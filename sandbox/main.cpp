// vesk-sandbox: serves the sandbox over HTTP, to this machine only.
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <mutex>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/Tables.h"
#include "sandbox/Sandbox.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDefaultPort = 5080;

void serve(vesk::sandbox::Sandbox& sandbox, int wantedPort) {
    httplib::Server server;
    // The library's default would let a second sandbox share the port.
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.set_tcp_nodelay(true);

    int port = wantedPort;
    if (wantedPort == 0) port = server.bind_to_any_port(kLoopback);
    if (port < 0 || (wantedPort != 0 && !server.bind_to_port(kLoopback, port))) {
        throw vesk::Error("cannot listen on port {}", wantedPort);
    }

    const std::string origin = fmt::format("http://{}:{}", kLoopback, port);
    std::mutex oneAtATime;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(oneAtATime);
        const vesk::HttpResponse answer = sandbox.handle(origin + request.target);
        response.status = answer.status;
        response.set_content(answer.body, "application/json; charset=utf-8");
    });

    fmt::print("listening on {}\n", origin);
    std::fflush(stdout);
    if (!server.listen_after_bind()) throw vesk::Error("the server stopped listening");
}

}  // namespace

int main(int argc, char** argv) {
    vesk::log::surviveClosedPipes();  // the server library writes to sockets that a client may have closed
    int port = kDefaultPort;
    vesk::sandbox::SandboxOptions options;
    CLI::App app("A stand-in for vesk's account service and game server.");
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--state", options.stateFile, "File that keeps the progress; without it nothing is kept");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vesk-sandbox: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    try {
        const vesk::SystemClock clock;
        vesk::sandbox::Sandbox sandbox(vesk::Tables::load(vesk::assetFolder() + "/data"), clock, options);
        serve(sandbox, port);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "vesk-sandbox: {}\n", fault.what());
        return 1;
    }
}
