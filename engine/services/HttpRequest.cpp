#include "engine/services/HttpRequest.h"

#include <utility>

namespace engine
{

const char* HttpRequest::getMethodName() const
{
    switch (m_method)
    {
    case Method::Get:
        return "GET";
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    case Method::Delete:
        return "DELETE";
    }
    return "GET";
}

void HttpRequest::setResponseCallback(Object* target, HttpResponseSelector selector)
{
    m_target = target;
    m_selector = target ? selector : nullptr;
    m_function = nullptr;
}

void HttpRequest::setResponseCallback(ResponseFunction function, Object* target)
{
    m_target = target;
    m_selector = nullptr;
    m_function = std::move(function);
}

void HttpRequest::deliver(HttpClient* client, HttpResponse* response)
{
    // Take everything out first: the callback may drop the last outside reference to the target,
    // and whatever it does, this request must not keep the target alive afterwards.
    Ref<Object> target = std::move(m_target);
    HttpResponseSelector selector = std::exchange(m_selector, nullptr);
    ResponseFunction function = std::move(m_function);
    m_function = nullptr;
    if (selector && target)
        (target.get()->*selector)(client, response);
    else if (function)
        function(client, response);
}

} // namespace engine
