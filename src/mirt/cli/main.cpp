#include "mirt/cli/MirtCheckerApplication.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    mirt::cli::MirtCheckerApplication::main(std::vector<std::string>(argv + 1, argv + argc));
}
