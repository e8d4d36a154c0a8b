#pragma once

#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/render/Texture2D.h"

namespace vg {

enum class WebRequestResult {
  InProgress = 0,
  Success = 1,
  ConnectionError = 2,
  ProtocolError = 3,
  DataProcessingError = 4
};

// A download of an image by address, which a coroutine awaits: co_await request->SendWebRequest().
// Headless nothing reaches the network: each address has a canned answer (an image, a failure, or a
// request that never finishes) that tests set; an address without one fails as a connection error. A
// sent request finishes when the next frame begins.
class TextureWebRequest final : public AsyncOperation,
                                public std::enable_shared_from_this<TextureWebRequest> {
 public:
  // A request for the address; nothing is asked until SendWebRequest.
  static std::shared_ptr<TextureWebRequest> GetTexture(std::string url);

  // Sends the request (a second call changes nothing) and returns it, to be awaited. A disposed request
  // is not sent.
  std::shared_ptr<TextureWebRequest> SendWebRequest();
  const std::string& url() const { return m_url; }
  bool sent() const { return m_sent; }
  WebRequestResult result() const { return m_result; }
  // Empty unless the request failed.
  const std::string& error() const { return m_error; }
  long responseCode() const { return m_responseCode; }
  // The downloaded image, a new texture the caller owns (destroy it when done); none unless the request
  // succeeded, and none after Dispose.
  Ref<Texture2D> texture() const { return m_texture; }

  // Ends a running request as a failure ("Request aborted").
  void Abort();
  // Lets go of the request and its texture reference (the texture itself stays); a running one is
  // aborted.
  void Dispose();
  bool disposed() const { return m_disposed; }

  // Canned answers by exact address. A successful request gets its own copy of the image; an image that
  // was destroyed before the request finishes gives a data-processing failure.
  static void RespondWithTexture(std::string url, const Ref<Texture2D>& image, long responseCode = 200);
  // result is one of the failures; another is taken as a connection error.
  static void RespondWithError(std::string url, WebRequestResult result, std::string error,
                               long responseCode = 0);
  static void RespondNever(std::string url);
  static void ClearResponses();

  // Finishes the requests sent before now whose answer is not "never"; the render module calls it when
  // a frame begins.
  static void AdvanceAll();
  // Sent requests that have not finished.
  static int pendingCount();

 private:
  // Requests live in shared pointers (a coroutine and the pending list hold them): made by GetTexture only.
  struct MadeByGetTexture {};

 public:
  TextureWebRequest(MadeByGetTexture, std::string url) : m_url(std::move(url)) {}

 private:
  void Finish();
  void Fail(WebRequestResult result, std::string error, long responseCode);

  std::string m_url;
  bool m_sent = false;
  bool m_disposed = false;
  WebRequestResult m_result = WebRequestResult::InProgress;
  std::string m_error;
  long m_responseCode = 0;
  Ref<Texture2D> m_texture;
};

}  // namespace vg
