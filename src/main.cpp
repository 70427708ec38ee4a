/*
 * Program entry: hands the arguments to starteMirol and returns its result.
 */
#include "StartUp.h"

int main(int argc, char **argv)
{
    return starteMirol(argc, argv);
}
