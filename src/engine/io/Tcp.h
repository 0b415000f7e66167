#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

// Blocking TCP for worker threads. Every wait ends as soon as its stop token says so, which lets an owner join its
// threads at any moment. A failure is thrown as a `std::exception`, and so is a wait that was stopped.

namespace vorpel {

/// An IPv4 or IPv6 address in its usual notation.
struct IpAddress {
    std::string text;

    bool IsV6() const { return text.find(':') != std::string::npos; }
};

/// Every address of a host, which is a name or itself an address. Those of IPv6 come first.
std::vector<IpAddress> LookUpHost(const std::string& host, std::stop_token stop);

/// A connected socket that sends without delay. One thread may read while another writes.
class TcpSocket {
public:
    /// Connects to the first of the addresses that answers. A silent one holds up the next for a moment only.
    TcpSocket(std::span<const IpAddress> addresses, int port, std::stop_token stop);
    TcpSocket(TcpSocket&&) noexcept;
    TcpSocket& operator=(TcpSocket&&) noexcept;
    ~TcpSocket();

    /// Waits for some bytes and gives their number: 0 once the peer has ended the stream.
    size_t Read(std::span<std::uint8_t> into, std::stop_token stop);

    /// Writes all the bytes. What the system takes at once goes out even after a stop.
    void Write(ByteView bytes, std::stop_token stop);

    /// As "address:port".
    const std::string& RemoteEndPoint() const;

private:
    friend class TcpListener;
    struct State;

    TcpSocket();

    std::unique_ptr<State> state;
};

/// A port that takes connections. It is free again the moment that the listener goes.
class TcpListener {
public:
    TcpListener(const IpAddress& address, int port);
    ~TcpListener();

    TcpSocket Accept(std::stop_token stop);

    /// As "address:port".
    std::string LocalEndPoint() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace vorpel
