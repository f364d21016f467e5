#pragma once

namespace engine::core {

// Has every thread allocate from the one heap the main thread uses. By default each thread
// that allocates gets its own arena, and what a short-lived worker freed (the start's decoded
// pictures) stays in its arena, counted against the game's memory, where no other thread ever
// reuses it. Call first thing in main, before any thread starts. Threads that allocate at the
// same time then take turns on the heap's lock; the game's workers run only at the start.
void UseOneHeap();

}  // namespace engine::core
