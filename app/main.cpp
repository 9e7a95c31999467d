#include <exception>
#include <iostream>
#include <new>

#include "app/Program.h"

// What the machine could not give (memory, a thread) ends the program with a message and
// status 2, as any other error does, never with an abort.
int main(int argc, char** argv) {
    try {
        return app::runProgram(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "campaign: there is not enough memory\n";
    } catch (const std::exception& error) {
        std::cerr << "campaign: " << error.what() << "\n";
    }
    return 2;
}
