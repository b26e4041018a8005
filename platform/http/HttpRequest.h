#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod : int32_t { Get = 0, Head = 1, Post = 2 };

// One HTTP request as the game asks for it. Time-outs of 0 leave the library's own limits.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<uint8_t> body;
    std::vector<std::pair<std::string, std::string>> headers;
    double connectTimeoutSeconds = 0.0;
    double timeoutSeconds = 0.0;
    bool keepAlive = true;
    bool disableCache = false;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    // Raw bytes with the given content type ("application/json" for a JSON body).
    static HttpRequest PostBytes(std::string url, std::vector<uint8_t> body, const std::string& contentType);
    // An url-encoded form, fields in the given order.
    static HttpRequest PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields);

    // Percent-encoding of a form field (unreserved characters kept, space as "+").
    static std::string FormEncode(const std::string& text);
};

// How a request ended. `hasResponse` is true when the server answered, whatever the status.
struct HttpResponse {
    bool hasResponse = false;
    bool aborted = false;
    bool timedOut = false;
    int32_t status = 0;
    std::vector<uint8_t> body;
    std::string error;

    bool IsSuccess() const { return hasResponse && status >= 200 && status < 300; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace Engine
