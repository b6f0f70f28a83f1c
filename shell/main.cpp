/*
 * Hands the process arguments to run_app and returns its status.
 */
#include "shell/run_app.hpp"

int main(int argc, char** argv) { return shell::run_app(argc, argv); }
