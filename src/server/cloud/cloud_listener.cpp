/*
 * Puts a CloudApi behind an HTTP or HTTPS server. The constructor sets limits, routes and port,
 * then starts a thread that accepts connections, while a pool runs the handlers. A request passes
 * the check of its body headers, then its route, which hands call name, token and body to the api
 * and sends back the reply. The api and the log are held by reference in the routes, so both must
 * outlive the listener.
 */
#include "server/cloud/cloud_listener.h"

#include "platform/core/log.h"
#include "server/cloud/cloud_api.h"
#include "server/server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace kickstand {

namespace {

constexpr std::string_view kBearer = "Bearer ";
constexpr int kPatience = 3; ///< Seconds that a silent connection may hold a thread.

void send(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

std::unique_ptr<httplib::Server> makeServer(const ServerSettings& settings) {
    // Plain HTTP needs both paths to be empty. If only one is given, the HTTPS server is tried and
    // fails with the error below, rather than falling back to plain HTTP.
    if (settings.certificate.empty() && settings.key.empty())
        return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(settings.certificate.c_str(), settings.key.c_str());
    if (!server->is_valid())
        throw std::runtime_error("HTTPS needs a readable certificate and the key that belongs to it");
    return server;
}

/// Turns away a body that would be read without limit: one of unknown length, or one that unpacks.
httplib::Server::HandlerResponse refuseUnboundedBody(const httplib::Request& request,
                                                     httplib::Response& response) {
    // A Transfer-Encoding rules a request out even beside a Content-Length, because it then
    // decides how the body is read.
    const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding");
    if (request.method == "GET" || (measured && !request.has_header("Content-Encoding")))
        return httplib::Server::HandlerResponse::Unhandled;
    send(CloudApi::refusal(411, "send a plain body with its Content-Length"), response);
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

CloudListener::CloudListener(CloudApi& api, const ServerSettings& settings, Log& log)
    : http_(makeServer(settings)) {
    // The thread count is copied because the library calls this when it starts to listen, on the
    // other thread. The library takes ownership of the pool.
    http_->new_task_queue = [threads = settings.threads] { return new httplib::ThreadPool(threads); };
    http_->set_payload_max_length(kLargestRequest);
    http_->set_keep_alive_max_count(1); // an idle connection would hold a thread
    http_->set_keep_alive_timeout(kPatience);
    http_->set_read_timeout(kPatience);
    http_->set_write_timeout(kPatience);
    http_->set_tcp_nodelay(true);
    route(api, log);
    // Binding comes before the thread starts, so a failure is thrown to whoever constructs the
    // listener, and no running thread is left behind for the std::thread destructor to terminate
    // the program over.
    bind(settings);

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) // a stop before this would be lost
        std::this_thread::yield();
}

CloudListener::~CloudListener() {
    // The thread sits in listen_after_bind until the server is stopped, so joining first would
    // wait forever.
    http_->stop();
    thread_.join();
}

void CloudListener::route(CloudApi& api, Log& log) {
    using httplib::Request, httplib::Response;
    http_->set_pre_routing_handler(refuseUnboundedBody);
    http_->Get("/health", [](const Request&, Response& response) {
        send({200, R"({"ok":true})"}, response);
    });
    // A name that does not fit the pattern reaches no route and is answered by the error handler.
    // Without the "Bearer " prefix the token is empty, which does not matter for signing in and
    // gives 401 for the other known calls.
    http_->Post("/v1/([a-z-]{1,32})", [&api, &log](const Request& request, Response& response) {
        const std::string authorization = request.get_header_value("Authorization");
        const std::string token =
            authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
        try {
            send(api.handle(request.matches[1].str(), token, request.body), response);
        } catch (const std::exception& error) {
            log.error(fmt::format("{} failed: {}", request.path, error.what()));
            send(CloudApi::refusal(500, "the server could not do that"), response);
        }
    });
    http_->set_error_handler([](const Request&, Response& response) {
        // The library also calls this for error replies that the routes made themselves; their
        // bodies are kept, and only bare statuses are filled in.
        if (response.body.empty())
            send(CloudApi::refusal(response.status, response.status == 413
                                                        ? "the request is too large"
                                                        : "that is not a request of this protocol"),
                 response);
    });
}

void CloudListener::bind(const ServerSettings& settings) {
    // The library's own options would let a second server share the port unnoticed.
    int listener = -1;
    // This callback is where the listening socket's descriptor can be picked up for the call to
    // listen below. It refers to a local variable, so it is removed again before this function
    // returns.
    http_->set_socket_options([&listener](int socket) {
        const int yes = 1;
        setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Port 0 lets the system choose, and port() then reports the real number. Both ways of binding
    // end in -1 on failure.
    port_ = settings.port == 0                                    ? http_->bind_to_any_port(settings.listen)
            : http_->bind_to_port(settings.listen, settings.port) ? settings.port
                                                                  : -1;
    http_->set_socket_options(nullptr);
    if (port_ < 0)
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: is it in use?", settings.listen, settings.port));
    ::listen(listener, SOMAXCONN); // the library queues five connections, and a crowd would stall
}

} // namespace kickstand
