/*
 * Keeps the one window registry, built on first call and shared.
 */
#include "manualbrowser/window/program.h"

namespace manualbrowser {

suite::WindowRegistry &windows()
{
    static suite::WindowRegistry registry;
    return registry;
}

}  // namespace manualbrowser
