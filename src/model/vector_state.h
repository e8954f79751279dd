// Keeping the cost of a calculation independent of the code that ran before it.
#pragma once

namespace lumbatec {

// Clears the upper halves of the AVX vector registers (vzeroupper) where the processor
// has them. The model is built for plain SSE2, to run on any x86-64 processor; some
// processors run such code several times slower while the upper halves hold data that
// other code left behind (code built for AVX that returns without vzeroupper), so a
// click cost more after some start-up code than later. The model's entry points
// (RunModel and every step search) call this first. A build that itself targets AVX has
// no SSE2 code to slow down; there, and on other processors, this does nothing.
inline void ClearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__AVX__)
  // The instruction leaves the lower halves, the only part SSE2 code uses, unchanged.
  if (__builtin_cpu_supports("avx")) __asm__ volatile("vzeroupper");
#endif
}

}  // namespace lumbatec
