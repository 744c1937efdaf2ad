#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

class HttpClient;
class HttpResponse;

/// A response callback that is a member function of the request's target.
using HttpResponseSelector = void (Object::*)(HttpClient*, HttpResponse*);

template <typename T> HttpResponseSelector httpResponseSelector(void (T::*method)(HttpClient*, HttpResponse*))
{
    return static_cast<HttpResponseSelector>(method);
}

/// One HTTP request for the HttpClient. The request retains its target, so a target that leaves
/// the scene still receives its response; the client drops target and callback once delivered.
class HttpRequest : public Object
{
public:
    enum class Method
    {
        Get,
        Post,
        Put,
        Delete
    };
    using ResponseFunction = std::function<void(HttpClient*, HttpResponse*)>;

    /// A new request owned by the caller (reference count 1).
    HttpRequest() = default;

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setMethod(Method method) { m_method = method; }
    Method getMethod() const { return m_method; }
    /// "GET", "POST", ...
    const char* getMethodName() const;
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setRequestData(const std::string& body) { m_body = body; }
    const std::string& getRequestData() const { return m_body; }
    /// False: the response's body is not read (its data stays empty), only its status.
    void setKeepsResponseBody(bool keep) { m_keepsBody = keep; }
    bool checkKeepsResponseBody() const { return m_keepsBody; }
    /// At most this long from start to answer, when shorter than the client's own limit (0: none).
    void setTimeLimitSeconds(double seconds) { m_timeLimitSeconds = seconds; }
    double getTimeLimitSeconds() const { return m_timeLimitSeconds; }

    /// Calls `selector` on `target` with the response; the target is retained until then.
    void setResponseCallback(Object* target, HttpResponseSelector selector);
    /// Calls `function`; `target`, if given, is only kept alive until the response is delivered.
    void setResponseCallback(ResponseFunction function, Object* target = nullptr);
    Object* getTarget() const { return m_target.get(); }
    bool hasResponseCallback() const { return m_selector != nullptr || static_cast<bool>(m_function); }

    /// Runs the callback (if any), then forgets target and callback. For the client only.
    void deliver(HttpClient* client, HttpResponse* response);

private:
    std::string m_url;
    Method m_method = Method::Get;
    std::string m_tag;
    std::vector<std::string> m_headers;
    std::string m_body;
    bool m_keepsBody = true;
    double m_timeLimitSeconds = 0;
    Ref<Object> m_target;
    HttpResponseSelector m_selector = nullptr;
    ResponseFunction m_function;
};

} // namespace engine
