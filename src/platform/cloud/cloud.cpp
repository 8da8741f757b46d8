/*
 * Carries requests to the server on one worker thread and brings the results back to the caller's.
 * Each public call packs copies of its arguments into an errand and queues it. The worker carries
 * it out and stores an outcome, which is a callback bound to the answer or to the error. Nothing
 * is called back until `deliver` runs these outcomes on its own thread, so callbacks need no locks
 * against the main loop. The worker starts with the first request.
 */
#include "platform/cloud/cloud.h"

#include "platform/cloud/http_poster.h"
#include "platform/core/log.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <thread>

namespace kickstand {

using nlohmann::json;

namespace {

/// What the main loop does about a request that has ended.
using Outcome = std::function<void()>;

/// A request's work on the worker thread. It throws when it fails.
using Errand = std::function<Outcome(HttpPoster&)>;

// Returns only an answer that reports success and throws for everything else, so an errand needs
// no checks of its own before it reads the fields.
json ask(HttpPoster& server, const std::string& call, const std::string& token, const json& fields) {
    // Text that is not valid UTF-8 would make `dump` throw; this way the bad bytes are replaced
    // and the request still goes out.
    const HttpReply reply =
        server.post("/v1/" + call, token, fields.dump(-1, ' ', false, json::error_handler_t::replace));
    // Without exceptions, a body that is not JSON gives a discarded value, which is no object and
    // so ends in the error below.
    json answer = json::parse(reply.body, nullptr, false);
    if (!answer.is_object())
        throw std::runtime_error(fmt::format("the server's answer ({}) makes no sense", reply.status));
    // A missing `ok` reads as null, which is not true either, so it counts as a refusal.
    if (reply.status != 200 || answer["ok"] != true)
        throw std::runtime_error(
            fmt::format("the server refused ({}): {}", reply.status, answer.value("error", "")));
    return answer;
}

std::string askForToken(HttpPoster& server, const json& credentials) {
    // A token that is missing or is no string throws here, and so fails the errand like a refusal.
    return ask(server, "sign-in", "", credentials).at("token");
}

json credentialsOf(const std::string& title, const std::string& identifier, const Identity& identity) {
    return {{"title", title}, {"identifier", identifier}, {"secret", identity.secret}};
}

/// An errand whose answer says no more than that it was done.
Errand tell(const CloudSession& session, std::string call, json fields, Callback<> done) {
    // Captured by value, because the worker runs this after the caller's arguments are gone.
    return [=](HttpPoster& server) -> Outcome {
        ask(server, call, session.token, fields);
        return done;
    };
}

} // namespace

/// The worker thread and its two queues.
class Cloud::Courier {
public:
    explicit Courier(const ServerLink& link)
        : server_(link), thread_([this](std::stop_token stop) { work(stop); }) {}

    // The stop request also wakes a worker that is waiting for work, and the join follows when
    // `thread_` is destroyed. Requests that are still queued are dropped, with neither of their
    // callbacks run.
    ~Courier() {
        thread_.request_stop();
        server_.abort();
    }

    /// A `minor` errand gives way to all others.
    void send(Errand errand, CloudFailure failed, bool minor = false) {
        constexpr std::size_t kMostMinor = 32;
        const std::lock_guard lock(mutex_);
        // With 32 already waiting, another minor errand is dropped without a word to `failed`, so
        // that a slow server cannot make the queue grow without end.
        if (minor && minor_.size() >= kMostMinor)
            return;
        (minor ? minor_ : waiting_)
            .push_back({std::move(errand), std::move(failed), HttpPoster::Clock::now()});
        ++unfinished_;
        // The worker and `collect` wait on the same variable for different things, so waking just
        // one could wake the wrong one.
        changed_.notify_all();
    }

    std::vector<Outcome> collect(bool waitForAll) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !waitForAll || unfinished_ == 0; });
        // The outcomes are handed over and run after the lock is released, so a callback may send
        // a new request.
        return std::exchange(outcomes_, {});
    }

private:
    struct Request {
        Errand errand;
        CloudFailure failed;
        HttpPoster::Clock::time_point
            asked; ///< Its answer is due a time-out after this, however long it waited.
    };

    void work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // Only this thread takes requests, so while it waits none is being carried out, and a
        // count above 0 means that one of the queues has a front.
        while (changed_.wait(lock, stop, [&] { return unfinished_ > 0; }) && !stop.stop_requested()) {
            // Each queue is served in the order of sending, one request at a time; a minor one
            // goes only when no other is waiting.
            std::deque<Request>& queue = waiting_.empty() ? minor_ : waiting_;
            const Request request = std::move(queue.front());
            queue.pop_front();

            // The network may take long, and `send` and `collect` must not hold up the main loop
            // meanwhile.
            lock.unlock();
            Outcome outcome = carryOut(request);
            lock.lock();

            // Stored under the same lock that lowers the count, so a `collect` that waits for all
            // cannot see 0 and miss the last outcome.
            outcomes_.push_back(std::move(outcome));
            --unfinished_;
            changed_.notify_all();
        }
    }

    Outcome carryOut(const Request& request) {
        try {
            server_.answerBy(request.asked);
            return request.errand(server_);
        } catch (const std::exception& error) {
            // Bound and not called, since this is the worker thread. The message is copied because
            // the exception ends with this block.
            return std::bind(request.failed, std::string(error.what()));
        }
    }

    HttpPoster server_;
    std::mutex mutex_;
    // The plain `std::condition_variable` cannot wait with a stop token.
    std::condition_variable_any changed_;
    std::deque<Request> waiting_, minor_;
    std::vector<Outcome> outcomes_;
    // Requests that are queued or being carried out, so it falls only once an outcome is stored.
    int unfinished_ = 0;
    // Declared last, so that the thread starts after all that it uses is built, and is joined
    // before any of that is destroyed.
    std::jthread thread_;
};

Cloud::Cloud(const ServerLink& server, const std::string& profile, Log& log)
    : server_(server), profile_(profile), log_(log) {}

Cloud::~Cloud() = default;

Cloud::Courier& Cloud::courier() {
    if (!courier_)
        courier_ = std::make_unique<Courier>(server_);
    return *courier_;
}

// The identity is loaded once and then kept. If that fails, the error is logged, the result is
// null, and the next call tries again.
const Identity* Cloud::authenticate() {
    try {
        if (!identity_)
            identity_ = std::make_unique<Identity>(Identity::loadOrCreate(profile_));
    } catch (const std::exception& error) {
        log_.error(error.what());
    }
    return identity_.get();
}

void Cloud::signIn(const std::string& identifier, Callback<CloudSession> done, CloudFailure failed) {
    // Done here and not in the errand, so that `identity_` is touched only by the calling thread.
    // Null credentials make the errand throw, so this failure also reaches `failed` through
    // `deliver`.
    const json credentials = authenticate() ? credentialsOf(title_, identifier, *identity_) : json();
    const Errand errand = [=](HttpPoster& server) -> Outcome {
        if (credentials.is_null())
            throw std::runtime_error("this install has no identity");
        return std::bind(done, CloudSession{askForToken(server, credentials)});
    };
    courier().send(errand, failed);
}

void Cloud::setDisplayName(const CloudSession& session, const std::string& name, Callback<> done,
                           CloudFailure failed) {
    courier().send(tell(session, "display-name", {{"name", name}}, done), failed);
}

void Cloud::updateStatistic(const CloudSession& session, const std::string& name, int value, Callback<> done,
                            CloudFailure failed) {
    courier().send(tell(session, "statistic", {{"name", name}, {"value", value}}, done), failed);
}

void Cloud::readLeaderboard(const CloudSession& session, const std::string& name, int start, int count,
                            Callback<Leaderboard> done, CloudFailure failed) {
    const Errand errand = [=](HttpPoster& server) -> Outcome {
        const json answer =
            ask(server, "leaderboard", session.token, {{"name", name}, {"start", start}, {"count", count}});
        Leaderboard board{.version = answer.at("version")};
        // A loop over plain JSON would take null for an empty list and an object for its values.
        // `get_ref` throws unless this is an array, so a malformed answer fails instead of looking
        // like an empty board.
        for (const json& entry : answer.at("entries").get_ref<const json::array_t&>())
            if (std::ssize(board.entries) < count)
                board.entries.push_back({entry.at("name"), entry.at("value")});
        return std::bind(done, board);
    };
    courier().send(errand, failed);
}

void Cloud::updateUserData(const CloudSession& session, const UserData& entries, Callback<> done,
                           CloudFailure failed) {
    courier().send(tell(session, "write-data", {{"data", entries}}, done), failed);
}

void Cloud::readUserData(const CloudSession& session, Callback<UserData> done, CloudFailure failed) {
    const Errand errand = [=](HttpPoster& server) -> Outcome {
        // The conversion runs on the worker too, so data of the wrong shape ends in `failed`.
        return std::bind(done,
                         ask(server, "read-data", session.token, json::object()).at("data").get<UserData>());
    };
    courier().send(errand, failed);
}

void Cloud::sendEvent(const std::string& name, const EventParameters& parameters) {
    // An event has no failure callback; without an identity it is dropped, and only the log tells
    // of it.
    if (!authenticate())
        return;
    json event = {{"name", name}, {"parameters", json::object()}};
    for (const auto& [key, value] : parameters)
        event["parameters"][key] = std::visit([](const auto& held) { return json(held); }, value);

    // Events have an account of their own, which carries no name.
    const json credentials = credentialsOf(title_, "events", *identity_);
    const Errand errand = [=](HttpPoster& server) -> Outcome {
        // Each event signs in first, so it needs no session from the caller but costs two posts.
        ask(server, "event", askForToken(server, credentials), event);
        return [] {};
    };
    courier().send(errand, {}, true);
}

void Cloud::deliver() {
    // Until something has been sent there is no courier, and asking for one here would start the
    // thread for nothing. When the link waits for answers, this blocks until every request is
    // finished.
    if (courier_)
        for (const Outcome& outcome : courier_->collect(server_.waitsForAnswers))
            outcome();
}

} // namespace kickstand
