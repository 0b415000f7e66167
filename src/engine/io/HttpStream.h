#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/base/Bytes.h"

namespace vorpel {

/// A GET whose body is read piece by piece, in constant memory. Every call blocks, so it belongs on a worker thread.
class HttpStream {
public:
    /// The slowest body that is worth waiting for: one that brings fewer than `bytesPerSecond` in any `window`, counted
    /// from the head on in windows that follow one another, fails. Zero in either leaves the speed free.
    struct Floor {
        std::uint64_t bytesPerSecond = 0;
        std::chrono::milliseconds window{0};
    };

    struct Options {
        std::uint64_t from = 0; ///< Above 0, asks for the bytes from there on.
        std::chrono::milliseconds responseTimeout{5000};
        std::chrono::milliseconds readTimeout{2000};
        std::stop_token stop; ///< Ends any wait at once, with an `Error`.
        Floor floor;
    };

    /// Waits for the head of the response. Throws where none comes.
    HttpStream(std::string_view url, Options options);
    ~HttpStream();

    int Status() const;
    /// Throws for a status that does not bring the resource.
    void ExpectContent() const;

    /// Where in the resource the body begins, which need not be where it was asked to. None where a partial
    /// response does not say.
    std::optional<std::uint64_t> Offset() const;
    /// The size of the whole resource, where the response tells it.
    std::optional<std::uint64_t> ResourceSize() const;

    /// The next bytes, valid until the next call; none once the body has ended or the host has closed early.
    /// Throws for any other failure, a body below the floor among them.
    ByteView Read(size_t limit);

private:
    struct State;

    std::unique_ptr<State> state;
};

} // namespace vorpel
