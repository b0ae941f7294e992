/*
 * Wraps the URL and headers in an engine request, and hands the response's status, as an int, and
 * its body to the reply kept in the client's handler.
 */
#include "kzlib/services/kzNetEngineTransport.h"

#include "engine/net/HttpClient.h"

void kzNetEngineTransport::Get(const std::string& url, const std::vector<std::string>& headers, Reply reply) {
    engine::HttpRequest request;
    request.url = url;
    request.headers = headers;
    engine::HttpClient::getInstance().send(std::move(request), [reply = std::move(reply)](
                                                                    const engine::HttpResponse& response) {
        reply(static_cast<int>(response.status), response.body);
    });
}
