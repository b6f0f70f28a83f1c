#pragma once
// The process entry of the game: builds the application context, opens the window, runs the
// setup step and the GTK main loop until the application exits. Returns the exit status.
namespace shell {

int run_app(int argc, char** argv);

}  // namespace shell
