#pragma once

// Included by every header of the window layer. Calculations, data and file
// formats live in core libraries that must run and be tested without a
// window or a question to the user.
#ifdef SUITE_CORE_LIBRARY
#error "A core library must not use the window layer (widgets, prompts, grids)."
#endif
