/*
 * Serves a folder over HTTP on the loopback address and adds one canned country reply. The order
 * matters: the folder is checked, the route, mount and logger are set up, and then listen blocks
 * the caller for as long as the server runs.
 */
#include "tools/ResourceServer.h"

#include <httplib.h>

#include <iostream>

namespace tools {

bool ServeResourceFolder(const std::filesystem::path& folder, int port, std::string& error) {
    if (!std::filesystem::is_directory(folder)) {
        error = "not a folder: " + folder.string();
        return false;
    }
    httplib::Server server;
    server.Get(kCountryPath, [](const httplib::Request&, httplib::Response& response) {
        const std::string code(kServedCountry);
        response.set_content("{\"country_code\":\"" + code + "\",\"country\":\"" + code + "\"}", "application/json");
    });
    if (!server.set_mount_point("/", folder.string())) {
        error = "cannot serve " + folder.string();
        return false;
    }
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        // One line per answered request. A requested range is added at the end, as in "GET /a.txt
        // 206 bytes=100-", which shows a partial download.
        std::cout << request.method << ' ' << request.path << ' ' << response.status
                  << (request.has_header("Range") ? " " + request.get_header_value("Range") : std::string()) << std::endl;
    });
    std::cout << "serving " << folder.string() << " at http://127.0.0.1:" << port << "/" << std::endl;
    // Only this machine: the resource server is for the game running beside it.
    if (!server.listen("127.0.0.1", port)) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port);
        return false;
    }
    return true;
}

}  // namespace tools
