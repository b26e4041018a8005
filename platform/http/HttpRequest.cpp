/*
 * Fills in request values for a caller to send; nothing here performs I/O. The form variant
 * encodes its fields into text and passes the bytes to the raw-bytes variant, so both kinds of
 * POST get their method, body and content type in one place.
 */
#include "platform/http/HttpRequest.h"

namespace Engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Head(std::string url) {
    HttpRequest r;
    r.method = HttpMethod::Head;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::PostBytes(std::string url, std::vector<uint8_t> body, const std::string& contentType) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", contentType);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string text;
    for (const auto& [k, v] : fields) {
        // An empty text can only mean the first field, since even an empty key and value leave "="
        // behind.
        if (!text.empty()) text += '&';
        text += FormEncode(k) + "=" + FormEncode(v);
    }
    return PostBytes(std::move(url), std::vector<uint8_t>(text.begin(), text.end()),
                     "application/x-www-form-urlencoded");
}

std::string HttpRequest::FormEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type keeps bytes above 127 positive, so c >> 4 stays within kHex: byte 0xC3
    // becomes "%C3".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace Engine
