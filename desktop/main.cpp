#include <cstdio>

// The desktop program; it grows a window, the renderer and the game as they land.
int main() {
    std::puts("desktop: nothing to run yet");
    return 0;
}
