#include "platform/render/TextureWebRequest.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"

namespace vg {
namespace {

enum class Answer { Texture, Error, Never };

struct CannedResponse {
  Answer answer = Answer::Error;
  Ref<Texture2D> image;
  WebRequestResult result = WebRequestResult::ConnectionError;
  std::string error;
  long responseCode = 0;
};

struct WebRequestState {
  std::map<std::string, CannedResponse, std::less<>> responses;
  std::vector<std::shared_ptr<TextureWebRequest>> pending;  // sent, in sending order
};

WebRequestState& State() { return StaticState<WebRequestState>("TextureWebRequest"); }

void Respond(std::string url, CannedResponse response) {
  State().responses[std::move(url)] = std::move(response);
}

bool IsFailure(WebRequestResult result) {
  return result == WebRequestResult::ConnectionError || result == WebRequestResult::ProtocolError ||
         result == WebRequestResult::DataProcessingError;
}

void Unlist(const TextureWebRequest* request) {
  std::erase_if(State().pending, [&](const auto& pending) { return pending.get() == request; });
}

}  // namespace

std::shared_ptr<TextureWebRequest> TextureWebRequest::GetTexture(std::string url) {
  return std::make_shared<TextureWebRequest>(MadeByGetTexture{}, std::move(url));
}

std::shared_ptr<TextureWebRequest> TextureWebRequest::SendWebRequest() {
  if (!m_sent && !m_disposed) {
    m_sent = true;
    State().pending.push_back(shared_from_this());
  }
  return shared_from_this();
}

void TextureWebRequest::Fail(WebRequestResult result, std::string error, long responseCode) {
  m_result = IsFailure(result) ? result : WebRequestResult::ConnectionError;
  m_error = std::move(error);
  m_responseCode = responseCode;
  SetDone();
}

void TextureWebRequest::Finish() {
  const auto& responses = State().responses;
  const auto found = responses.find(m_url);
  if (found == responses.end()) {
    Fail(WebRequestResult::ConnectionError, "Cannot connect to destination host", 0);
    return;
  }
  const CannedResponse& response = found->second;
  if (response.answer == Answer::Error) {
    Fail(response.result, response.error, response.responseCode);
    return;
  }
  if (!response.image) {
    Fail(WebRequestResult::DataProcessingError, "The downloaded image could not be read",
         response.responseCode);
    return;
  }
  m_texture = Object::Instantiate(response.image);
  m_texture->SetName(m_url);
  m_result = WebRequestResult::Success;
  m_responseCode = response.responseCode;
  SetDone();
}

void TextureWebRequest::Abort() {
  if (isDone() || !m_sent) return;
  Unlist(this);
  Fail(WebRequestResult::ConnectionError, "Request aborted", 0);
}

void TextureWebRequest::Dispose() {
  Abort();
  m_disposed = true;
  m_texture = {};
}

void TextureWebRequest::RespondWithTexture(std::string url, const Ref<Texture2D>& image, long responseCode) {
  CannedResponse response;
  response.answer = Answer::Texture;
  response.image = image;
  response.result = WebRequestResult::Success;
  response.responseCode = responseCode;
  Respond(std::move(url), std::move(response));
}

void TextureWebRequest::RespondWithError(std::string url, WebRequestResult result, std::string error,
                                         long responseCode) {
  CannedResponse response;
  response.result = result;
  response.error = std::move(error);
  response.responseCode = responseCode;
  Respond(std::move(url), std::move(response));
}

void TextureWebRequest::RespondNever(std::string url) {
  CannedResponse response;
  response.answer = Answer::Never;
  Respond(std::move(url), std::move(response));
}

void TextureWebRequest::ClearResponses() { State().responses.clear(); }

void TextureWebRequest::AdvanceAll() {
  WebRequestState& state = State();
  const auto never = [&](const std::shared_ptr<TextureWebRequest>& request) {
    const auto found = state.responses.find(request->m_url);
    return found != state.responses.end() && found->second.answer == Answer::Never;
  };
  // Finishing a request runs no game code, so the list cannot change underneath.
  for (const auto& request : state.pending) {
    if (!never(request)) request->Finish();
  }
  std::erase_if(state.pending, [](const auto& request) { return request->isDone(); });
}

int TextureWebRequest::pendingCount() { return static_cast<int>(State().pending.size()); }

}  // namespace vg
