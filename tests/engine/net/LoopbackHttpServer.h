/*
 * Answers HTTP requests from a background thread, so a client under test can talk to a real socket
 * within the same process. The constructor opens the listener and starts the thread, which takes a
 * connection, reads up to the blank line, stores that text, asks the handler for a reply, sends it
 * and closes. The test thread and the server thread share the stop flag, an atomic, and the last
 * request, guarded by the mutex.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace enginetest {

// A one-connection-at-a-time HTTP server on 127.0.0.1 for client tests. The handler turns the
// raw request head into the raw reply; an empty reply keeps the connection open, unanswered,
// until the server stops.
class LoopbackHttpServer {
public:
    using Handler = std::function<std::string(const std::string& requestHead)>;

    explicit LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        // The port was left at 0, so the kernel picks a free one at bind; it has to be read back
        // before url() can name it.
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Started last, because serve() uses the listener at once.
        m_thread = std::thread([this] { serve(); });
    }

    ~LoopbackHttpServer() {
        // The flag must be set before the join, or serve() would never leave its loops. The
        // listener is closed after the join, so the thread never polls a closed descriptor.
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    std::string lastRequest() const {
        std::lock_guard lock(m_mutex);
        return m_lastRequest;
    }

    static std::string reply(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    // Waits in slices of 20 ms to notice a stop. A hang-up also counts as readable; the recv that
    // follows then reports it.
    bool readable(int fd) const {
        while (!m_stopping) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void serve() {
        while (readable(m_listener)) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            std::string head;
            char buffer[4096];
            // The whole head is searched again after each read, since the blank line may arrive
            // split over two reads.
            while (head.find("\r\n\r\n") == std::string::npos && readable(connection)) {
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) {
                    break;
                }
                head.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard lock(m_mutex);
                m_lastRequest = head;
            }
            // Runs on the server thread, so state the handler shares with the test needs its own
            // synchronisation.
            const std::string answer = m_handler(head);
            if (answer.empty()) {
                while (!m_stopping) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            } else {
                ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            ::close(connection);
        }
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::string m_lastRequest;
    std::thread m_thread;
};

}  // namespace enginetest
