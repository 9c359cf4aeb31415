// Included by every source whose float results must be bit-identical between the recognizer, its
// cached tables and the reference: forbids fusing a multiply and an add into one rounding, which
// some compilers do by default on targets with fused multiply-add (GCC already keeps them apart
// in standard C++ mode).
#pragma once

#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
