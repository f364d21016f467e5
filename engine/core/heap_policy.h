#pragma once

namespace engine::core {

// Large blocks (decoded pictures, file buffers: a quarter of a megabyte and up) are mapped from the
// system one by one and given back when freed. By default the allocator raises that threshold
// each time such a block is freed, so the start's decoded pictures, once freed, stayed inside the
// arena of the worker thread that read them, counted against the game's memory and reused by no
// other thread. A fixed threshold keeps them out of the arenas. (A single arena for every thread
// did the same but made the start's threads queue on its lock: ~30 ms later to the first frame.)
// Call first thing in main, before any thread starts.
void SetHeapPolicy();

}  // namespace engine::core
