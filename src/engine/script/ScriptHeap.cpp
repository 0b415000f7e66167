#include "engine/script/ScriptHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vorpel {
namespace {

constexpr size_t chunkSize = 16 << 10;

struct FreeBlock {
    FreeBlock* next;
};

} // namespace

/// A chunk begins with this, and its blocks follow. Each chunk is aligned to its size, so that a block finds its chunk.
struct ScriptHeap::Chunk {
    /// Neighbours in the list of chunks with a free block.
    Chunk* previous = nullptr;
    Chunk* next = nullptr;
    bool isListed = false;
    size_t sizeClass = 0;
    size_t live = 0;
    FreeBlock* freed = nullptr;
    /// The blocks from here to the end have never been used.
    char* unused = nullptr;

    static Chunk& Of(void* block) {
        return *reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(chunkSize - 1));
    }

    char* FirstBlock() { return reinterpret_cast<char*>(this) + (sizeof(Chunk) + grain - 1) / grain * grain; }
    char* End() { return reinterpret_cast<char*>(this) + chunkSize; }
    size_t BlockSize() const { return sizeClass * grain; }
    bool IsFull() { return !freed && static_cast<size_t>(End() - unused) < BlockSize(); }
};

ScriptHeap::~ScriptHeap() {
    // Closing the state freed every block, so only the spares are left.
    for (Chunk* chunk : spare) std::free(chunk);
}

void* ScriptHeap::Reallocate(void* block, size_t oldSize, size_t size) {
    if (size == 0) {
        if (block) Free(block, oldSize);
        return nullptr;
    }
    if (!block) return Allocate(size);
    const bool wasSmall = oldSize <= largestSmall;
    const bool isSmall = size <= largestSmall;
    if (!wasSmall && !isSmall) return std::realloc(block, size);
    if (wasSmall && isSmall && ClassOf(oldSize) == ClassOf(size)) return block;
    void* moved = Allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(oldSize, size));
    Free(block, oldSize);
    return moved;
}

void* ScriptHeap::Allocate(size_t size) {
    if (size > largestSmall) return std::malloc(size);
    const size_t sizeClass = ClassOf(size);
    Chunk* chunk = roomy[sizeClass] ? roomy[sizeClass] : NewChunk(sizeClass);
    if (!chunk) return nullptr;
    void* block = nullptr;
    if (chunk->freed) {
        block = std::exchange(chunk->freed, chunk->freed->next);
    } else {
        block = std::exchange(chunk->unused, chunk->unused + chunk->BlockSize());
    }
    ++chunk->live;
    if (chunk->IsFull()) Unlink(*chunk);
    return block;
}

void ScriptHeap::Free(void* block, size_t size) {
    if (size > largestSmall) return std::free(block);
    Chunk& chunk = Chunk::Of(block);
    chunk.freed = new (block) FreeBlock{chunk.freed};
    if (--chunk.live == 0) {
        Unlink(chunk);
        Chunk*& kept = spare[chunk.sizeClass];
        if (kept) return std::free(&chunk);
        kept = &chunk;
        return;
    }
    if (chunk.isListed) return;
    // A chunk with room again is used first, so that the others may empty.
    Chunk*& first = roomy[chunk.sizeClass];
    chunk.next = first;
    chunk.previous = nullptr;
    if (first) first->previous = &chunk;
    first = &chunk;
    chunk.isListed = true;
}

ScriptHeap::Chunk* ScriptHeap::NewChunk(size_t sizeClass) {
    Chunk* chunk = std::exchange(spare[sizeClass], nullptr);
    if (!chunk) {
        void* memory = std::aligned_alloc(chunkSize, chunkSize);
        if (!memory) return nullptr;
        chunk = new (memory) Chunk;
    }
    chunk->sizeClass = sizeClass;
    chunk->freed = nullptr;
    chunk->unused = chunk->FirstBlock();
    chunk->previous = nullptr;
    chunk->next = nullptr;
    chunk->isListed = true;
    roomy[sizeClass] = chunk;
    return chunk;
}

void ScriptHeap::Unlink(Chunk& chunk) {
    if (!chunk.isListed) return;
    if (chunk.previous) {
        chunk.previous->next = chunk.next;
    } else {
        roomy[chunk.sizeClass] = chunk.next;
    }
    if (chunk.next) chunk.next->previous = chunk.previous;
    chunk.isListed = false;
}

} // namespace vorpel
