#include "app/Launch.h"
#include "base/Log.h"

int main(int argc, char** argv) {
    vesk::log::surviveClosedPipes();
    vesk::Settings settings;
    if (const auto exitCode = vesk::readCommandLine(argc, argv, settings)) return *exitCode;
    return vesk::playGame(settings, "", vesk::reportFailure);
}
