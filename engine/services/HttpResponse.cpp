/*
 * Builds the response, retaining its request and moving in the error and body, so large bodies
 * aren't copied.
 */
#include "engine/services/HttpResponse.h"

namespace engine
{

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, long statusCode, std::string error,
                           std::vector<char> body)
    : m_request(request), m_succeeded(succeeded), m_statusCode(statusCode), m_error(std::move(error)),
      m_body(std::move(body))
{
}

} // namespace engine
