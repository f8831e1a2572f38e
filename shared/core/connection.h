#pragma once

namespace suite {

// A database connection as the exit routine sees it: the program that owns
// the real connection hands one of these over; none means it was never
// connected.
class ClosableConnection {
public:
    virtual ~ClosableConnection() = default;
    virtual bool isOpen() const = 0;
    // Closes an open connection; throws suite::RuntimeError on failure.
    virtual void close() = 0;
};

}  // namespace suite
