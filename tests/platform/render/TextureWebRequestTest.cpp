#include "platform/render/TextureWebRequest.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBuilder.h"
#include "platform/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

// Downloads on start, as a component showing a remote picture would.
struct Downloader : MonoBehaviour {
  static void Reflect(ClassBuilder<Downloader>& c) { c.Coroutine("Download", &Downloader::Download); }
  void Start() override { StartCoroutine(Download()); }
  Coroutine Download() {
    request = TextureWebRequest::GetTexture(url);
    co_await request->SendWebRequest();
    texture = request->texture();
    finished = true;
  }

  std::string url;
  std::shared_ptr<TextureWebRequest> request;
  Ref<Texture2D> texture;
  bool finished = false;
};

class TextureWebRequestTest : public EngineTest {
 protected:
  Ref<Downloader> Download(const std::string& url) {
    Ref<Downloader> downloader = Spawn<Downloader>("Downloader");
    downloader->url = url;
    return downloader;
  }
};

TEST_F(TextureWebRequestTest, CannedAnswersFinishInTheNextFrame) {
  Ref<Texture2D> image = Object::New<Texture2D>(4, 2);
  image->SetPixel(1, 1, Color(1, 0, 0, 1));
  TextureWebRequest::RespondWithTexture("https://example.test/a.png", image);
  TextureWebRequest::RespondWithError("https://example.test/missing.png", WebRequestResult::ProtocolError,
                                      "HTTP/1.1 404 Not Found", 404);

  Ref<Downloader> ok = Download("https://example.test/a.png");
  Ref<Downloader> missing = Download("https://example.test/missing.png");
  Ref<Downloader> unknown = Download("https://example.test/elsewhere.png");
  Frame();
  EXPECT_FALSE(ok->finished);
  EXPECT_EQ(ok->request->result(), WebRequestResult::InProgress);
  EXPECT_EQ(TextureWebRequest::pendingCount(), 3);
  Frames(2);

  ASSERT_TRUE(ok->finished);
  EXPECT_EQ(ok->request->result(), WebRequestResult::Success);
  EXPECT_EQ(ok->request->responseCode(), 200);
  ASSERT_TRUE(ok->texture);
  EXPECT_NE(ok->texture, image) << "each download is a texture of its own";
  EXPECT_EQ(ok->texture->width(), 4);
  EXPECT_EQ(ok->texture->GetPixel(1, 1), Color(1, 0, 0, 1));

  ASSERT_TRUE(missing->finished);
  EXPECT_EQ(missing->request->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(missing->request->error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(missing->request->responseCode(), 404);
  EXPECT_FALSE(missing->texture);

  ASSERT_TRUE(unknown->finished);
  EXPECT_EQ(unknown->request->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(unknown->texture);
  EXPECT_EQ(TextureWebRequest::pendingCount(), 0);
}

TEST_F(TextureWebRequestTest, ANeverAnsweredRequestWaitsUntilAbortedOrDisposed) {
  TextureWebRequest::RespondNever("https://example.test/slow.png");
  Ref<Downloader> slow = Download("https://example.test/slow.png");
  Frames(5);
  EXPECT_FALSE(slow->finished);
  EXPECT_FALSE(slow->request->isDone());

  slow->request->Dispose();
  EXPECT_EQ(slow->request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(slow->request->error(), "Request aborted");
  EXPECT_EQ(TextureWebRequest::pendingCount(), 0);
  Frame();
  EXPECT_TRUE(slow->finished);
  EXPECT_FALSE(slow->texture);

  // A disposed request is not sent again.
  slow->request->SendWebRequest();
  EXPECT_EQ(TextureWebRequest::pendingCount(), 0);
}

TEST_F(TextureWebRequestTest, AnImageDestroyedBeforeTheAnswerFailsAndAnswersResetPerEngine) {
  Ref<Texture2D> image = Object::New<Texture2D>(2, 2);
  TextureWebRequest::RespondWithTexture("https://example.test/gone.png", image);
  Ref<Downloader> gone = Download("https://example.test/gone.png");
  Frame();
  Object::DestroyImmediate(image);
  Frame();
  ASSERT_TRUE(gone->request->isDone());
  EXPECT_EQ(gone->request->result(), WebRequestResult::DataProcessingError);
  EXPECT_FALSE(gone->request->texture());

  TextureWebRequest::RespondNever("https://example.test/slow.png");
  Download("https://example.test/slow.png");
  Frame();
  EXPECT_EQ(TextureWebRequest::pendingCount(), 1);
  Restart();
  EXPECT_EQ(TextureWebRequest::pendingCount(), 0);
  Ref<Downloader> again = Download("https://example.test/slow.png");
  Frames(2);
  EXPECT_EQ(again->request->result(), WebRequestResult::ConnectionError)
      << "the canned answer went with the engine";
}

}  // namespace
}  // namespace vg::test
