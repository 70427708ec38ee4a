#pragma once

// A relay in front of the test server for tests of stalled connections.

#include "TestDatabase.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A relay in front of the test server that, once told to, holds every new connection (accepted,
// not a byte forwarded) until it is released: a server whose handshake with new clients stalls
// (its reverse name lookup hangs, say) while the connections that stand go on working.
class HaltenderProxy
{
public:
    HaltenderProxy()
    {
        lauscher = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adresse = lokal(0);
        socklen_t laenge = sizeof adresse;
        if (::bind(lauscher, reinterpret_cast<sockaddr *>(&adresse), laenge) != 0 || ::listen(lauscher, 8) != 0
            || ::getsockname(lauscher, reinterpret_cast<sockaddr *>(&adresse), &laenge) != 0
            || ::pipe2(stopp, O_CLOEXEC) != 0)
            throw std::runtime_error("no relay");
        eigenerPort = ntohs(adresse.sin_port);
        annahme = std::thread([this] { nimmAn(); });
    }

    ~HaltenderProxy()
    {
        (void)!::write(stopp[1], "x", 1);
        annahme.join();
        for (std::thread &weiterleitung : weiterleitungen)
            weiterleitung.join();
        for (int gehaltene : halteschlange)
            ::close(gehaltene);
        ::close(lauscher);
        ::close(stopp[0]);
        ::close(stopp[1]);
    }

    unsigned port() const { return eigenerPort; }

    void halteNeue()
    {
        std::lock_guard<std::mutex> lock(mutex);
        halten = true;
    }

    std::size_t gehalten()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return halteschlange.size();
    }

    // The held connections and every later one reach the server.
    void gibFrei()
    {
        std::lock_guard<std::mutex> lock(mutex);
        halten = false;
        for (int gehaltene : halteschlange)
            leiteWeiter(gehaltene);
        halteschlange.clear();
    }

private:
    static sockaddr_in lokal(unsigned port)
    {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adresse.sin_port = htons(port);
        return adresse;
    }

    void nimmAn()
    {
        for (;;) {
            pollfd bereit[] = {{lauscher, POLLIN, 0}, {stopp[0], POLLIN, 0}};
            if (::poll(bereit, 2, -1) < 0 || bereit[1].revents)
                return;
            const int kunde = ::accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
            if (kunde < 0)
                continue;
            std::lock_guard<std::mutex> lock(mutex);
            if (halten)
                halteschlange.push_back(kunde);
            else
                leiteWeiter(kunde);
        }
    }

    // Under the mutex.
    void leiteWeiter(int kunde)
    {
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in adresse = lokal(TestDatabase::port());
        if (::connect(server, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) != 0) {
            ::close(server);
            ::close(kunde);
            return;
        }
        weiterleitungen.emplace_back([this, kunde, server] {
            char puffer[65536];
            pollfd bereit[] = {{kunde, POLLIN, 0}, {server, POLLIN, 0}, {stopp[0], POLLIN, 0}};
            // Either side closing closes the other.
            for (bool offen = true; offen && ::poll(bereit, 3, -1) > 0 && !bereit[2].revents;) {
                for (int seite = 0; seite < 2 && offen; ++seite) {
                    if (!bereit[seite].revents)
                        continue;
                    const ssize_t gelesen = ::read(bereit[seite].fd, puffer, sizeof puffer);
                    offen = gelesen > 0
                            && ::send(bereit[1 - seite].fd, puffer, std::size_t(gelesen), MSG_NOSIGNAL) == gelesen;
                }
            }
            ::close(kunde);
            ::close(server);
        });
    }

    int lauscher = -1;
    int stopp[2] = {-1, -1};
    unsigned eigenerPort = 0;
    std::thread annahme;
    std::mutex mutex;
    bool halten = false;
    std::vector<int> halteschlange;
    std::vector<std::thread> weiterleitungen;
};
