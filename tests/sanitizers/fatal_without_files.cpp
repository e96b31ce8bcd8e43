// Checking build only: a program that takes every file it may open (all but
// one where asked) and then, as asked, makes a fatal error, so that
// test_fatal_without_files.py can show such an end failing its run and
// saying why.
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int corners() const { return 0; }
};

struct Square : Shape {
    int corners() const override { return 4; }
};

// A sound object: its type check reads the vtable, which the runtime does
// through a pipe of its own.
__attribute__((noinline)) int squareCorners(Shape *shape)
{
    return static_cast<Square *>(shape)->corners();
}

std::vector<int> takeFiles(int leaveFree)
{
    const rlimit limit{64, 64};
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> taken;
    taken.reserve(limit.rlim_cur);
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    for (; leaveFree > 0 && !taken.empty(); --leaveFree) {
        close(taken.back());
        taken.pop_back();
    }
    std::fprintf(stderr, "fatal_without_files: %zu files taken\n", taken.size());
    return taken;
}

} // namespace

int main(int argc, char **argv)
{
    const char *fault = argc > 1 ? argv[1] : "none";
    Shape *const square = new Square;
    // One file free lets the UBSan runtime, which starts at its first
    // report, read its options; none is free for the memory error.
    const std::vector<int> taken = takeFiles(std::strcmp(fault, "memory") ? 1 : 0);

    if (!std::strcmp(fault, "memory")) {
        int *const block = new int[2]{1, 2};
        int *volatile kept = block;
        delete[] block;
        return kept[1];
    }
    if (!std::strcmp(fault, "undefined")) {
        volatile int largest = INT_MAX;
        return largest + argc;
    }
    if (!std::strcmp(fault, "vptr")) {
        const int corners = squareCorners(square);
        std::fprintf(stderr, "fatal_without_files: went on after the type check (%d corners)\n", corners);
    }
    // The files go back before the leak check at exit needs some.
    for (int fd : taken)
        close(fd);
    delete square;
    return 0;
}
