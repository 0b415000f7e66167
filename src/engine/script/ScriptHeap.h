#pragma once

#include <array>
#include <cstddef>

namespace vorpel {

/// The memory of a Lua state. Most of its blocks are small, such as strings, tables and their parts, and the C library
/// is slow to hand out new ones; so a block of up to `largestSmall` bytes is cut from a chunk of blocks of its size,
/// which the heap takes from the C library and gives back once all of its blocks are free. Larger blocks are the C
/// library's. A state runs on one thread at a time, and so does its heap.
class ScriptHeap {
public:
    static constexpr size_t largestSmall = 256;

    ScriptHeap() = default;
    ~ScriptHeap();
    ScriptHeap(const ScriptHeap&) = delete;
    ScriptHeap& operator=(const ScriptHeap&) = delete;

    /// As a Lua state asks: `oldSize` is the size of `block`, unless that is null; a `size` of 0 frees it. Gives null
    /// where there is no memory, leaving the block as it was.
    void* Reallocate(void* block, size_t oldSize, size_t size);

private:
    /// Sizes are rounded up to a multiple of this, which keeps every block aligned for any value.
    static constexpr size_t grain = 16;
    static constexpr size_t classes = largestSmall / grain + 1;

    struct Chunk;

    static size_t ClassOf(size_t size) { return (size + grain - 1) / grain; }

    void* Allocate(size_t size);
    void Free(void* block, size_t size);
    Chunk* NewChunk(size_t sizeClass);
    void Unlink(Chunk& chunk);

    /// For each size, the chunks that have a free block, in the order they are used, and an empty chunk kept back so
    /// that a size whose blocks come and go does not take and give back a chunk each time.
    std::array<Chunk*, classes> roomy{};
    std::array<Chunk*, classes> spare{};
};

} // namespace vorpel
