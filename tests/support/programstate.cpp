/*
 * Starts the program's state before setting the clock; at the end it frees the clock before m_end
 * runs.
 */
#include "tests/support/programstate.h"

#include "shared/core/dates.h"

namespace suite::test {

ProgramState::ProgramState(Setup setup) : m_end(std::move(setup.end))
{
    if (setup.start)
        setup.start();
    clock::setFixed(setup.clock);
}

ProgramState::~ProgramState()
{
    clock::setFixed(QDateTime());
    if (m_end)
        m_end();
}

}  // namespace suite::test
