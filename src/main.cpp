#include "Process.h"

#include <cstdio>

int main()
{
    platform::initialiseProcess();
    std::printf("Mirol 1.37.20\n");
    return 0;
}
