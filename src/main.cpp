#include <cstdio>

int main()
{
    std::printf("Mirol 1.37.20\n");
    return 0;
}
