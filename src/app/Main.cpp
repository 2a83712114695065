#include <iostream>

#include "app/Installation.h"

int main() { std::cout << "softball " << app::Version() << '\n'; }
