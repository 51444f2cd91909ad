/*
 * Reads the command line, then runs the game server and the web server until SIGINT or SIGTERM.
 * The game server lives on this thread, inside context.run(), while the web server works on
 * threads of its own from its construction on. The exit status is 0 after a normal stop, 2 for a
 * bad command line and 1 for any other error.
 */
#include "GameServer.h"
#include "WebServer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <asio/signal_set.hpp>

#include <cstdio>

int main(int argc, char** argv)
{
    std::string folder;
    int httpPort = 6100;
    int gamePort = 6200;
    bool isUnderReview = false;
    std::size_t bytesPerSecond = 0;

    CLI::App app("Serves a release on loopback, with the step log and the verify check.", "zulmar-serve");
    const CLI::Range ports(0, 65535);
    app.add_option("release", folder, "The release folder")->check(CLI::ExistingDirectory)->required();
    app.add_option("--http-port", httpPort, "6100, where the game posts its step log; 0 takes a free one")
        ->check(ports);
    app.add_option("--game-port", gamePort, "6200; 0 takes a free one")->check(ports);
    app.add_flag("--review", isUnderReview, "Answer that the package is under review");
    app.add_option("--rate", bytesPerSecond, "Slow each download to this many bytes a second");

    try
    {
        app.parse(argc, argv);
        asio::io_context context;
        // A signal makes run() return. The locals then go in reverse order, so the web server has
        // joined its thread before the game server and the context are destroyed.
        asio::signal_set signals(context, SIGINT, SIGTERM);
        signals.async_wait([&](std::error_code, int) { context.stop(); });

        Serve::GameServer game(context, gamePort, isUnderReview);
        const Serve::WebServer web(folder, httpPort, bytesPerSecond);
        // The ports are asked of the servers, since an option of 0 does not tell which port was
        // taken.
        Engine::Log::Info(Engine::Format("Serving on HTTP port {0} and game port {1}", web.Port(), game.Port()));
        context.run();
        return 0;
    }
    catch (const CLI::Success& help)
    {
        // A request for help arrives as an exception too. This handler must stand before the one
        // for std::exception, which would report it as an error.
        return app.exit(help);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "zulmar-serve: %s\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}
