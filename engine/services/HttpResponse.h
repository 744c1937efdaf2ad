#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/HttpRequest.h"

#include <string>
#include <vector>

namespace engine
{

/// The answer to an HttpRequest, handed to its callback on the drawing thread.
class HttpResponse : public Object
{
public:
    HttpResponse(HttpRequest* request, bool succeeded, long statusCode, std::string error, std::vector<char> body);

    /// The request this answers (retained by the response).
    HttpRequest* getHttpRequest() const { return m_request.get(); }
    /// True when an HTTP answer arrived, whatever its status; false on a network failure.
    bool isSucceeded() const { return m_succeeded; }
    /// The HTTP status, or 0 when no answer arrived.
    long getResponseCode() const { return m_statusCode; }
    /// Why the request failed; empty on success.
    const std::string& getErrorBuffer() const { return m_error; }
    const std::vector<char>& getResponseData() const { return m_body; }

private:
    Ref<HttpRequest> m_request;
    bool m_succeeded;
    long m_statusCode;
    std::string m_error;
    std::vector<char> m_body;
};

} // namespace engine
