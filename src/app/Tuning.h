#pragma once

namespace velmora {

/// Draws in software where there is no graphics card, which is several times faster than emulating one. Call it
/// before the first window is made.
void ChooseRenderer();

/// Sets the allocator up for one busy thread and large pictures that come and go, and bounds the threads that draw
/// the pictures.
void TuneMemory();
/// Hands what has been freed back to the system, which the allocator does only for the end of its heap.
void ReturnFreeMemory();

}  // namespace velmora
