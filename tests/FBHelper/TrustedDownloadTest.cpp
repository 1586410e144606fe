/*
 * Checks that pictures load over https only if the server's certificate leads back to an authority
 * named in the service settings. A helper creates the authorities and certificates with the
 * openssl command line tool and runs a real TLS server on the loopback address. The test then goes
 * through several settings, relaunching the game and clearing the picture cache between them so
 * that each case makes its own connection.
 */
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "FBHelper/ImageLoader.h"
#include "FBHelper/ServiceSettings.h"
#include "ParserData/Json.h"
#include "engine/io/Files.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

/// A certificate authority made for the test alone, an https server on this machine whose certificate it
/// has signed, and a stranger: an authority that signed nothing here.
class SignedServer {
public:
    SignedServer() {
        // The client connects to a bare IP address, which is matched against an IP entry among the
        // alternative names, so the certificate needs one.
        std::ofstream(keys / "names") << "subjectAltName=IP:127.0.0.1\n";
        // The -nodes option leaves the private keys without a passphrase, so no command stops to
        // ask for one.
        const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        run("req -x509 " + key + " -keyout authority.key -out authority.pem -days 2 -subj /CN=authority");
        run("req -x509 " + key + " -keyout stranger.key -out stranger.pem -days 2 -subj /CN=stranger");
        run("req " + key + " -keyout server.key -out server.csr -subj /CN=127.0.0.1");
        // The extension is passed in while signing, because the request made above does not
        // contain it.
        run("x509 -req -in server.csr -CA authority.pem -CAkey authority.key -CAcreateserial -days 2 "
            "-extfile names -out server.pem");
        std::filesystem::create_directory(keys / "folder");
        std::filesystem::copy_file(keys / "authority.pem", keys / "folder/authority.pem");
        // OpenSSL finds authorities in a folder by file names made from a hash of the subject.
        // Without this step the copied file would not be found.
        run("rehash folder");

        server_ = std::make_unique<httplib::SSLServer>((keys / "server.pem").c_str(),
                                                       (keys / "server.key").c_str());
        // Binding before the thread starts makes the port known at once, while listening blocks
        // and so needs a thread of its own.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits up to 500 times 10 ms, or 5 seconds, so that requests and the destructor meet a
        // server that is already running.
        for (int wait = 0; wait < 500 && !server_->is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The listening thread holds a pointer to this object, so it must stay where it was built.
    SignedServer(const SignedServer&) = delete;
    SignedServer& operator=(const SignedServer&) = delete;
    ~SignedServer() {
        // Stopping makes the listening call return. Without it the join would wait forever, and
        // without the join the thread's destructor would end the process.
        server_->stop();
        thread_.join();
    }

    void serve(const std::string& path, std::string body) {
        server_->Get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "image/png");
        });
    }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Declared before the server and the thread, so the folder with the keys is removed after both
    // are gone.
    const TempFolder keys;

private:
    void run(const std::string& arguments) const {
        // The folder change happens in the shell that runs the command, so the test's own working
        // directory is untouched. Output is discarded, and a failing command aborts the whole test
        // program.
        const std::string command = "cd " + keys.path() + " && openssl " + arguments + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) std::abort();
    }

    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::thread thread_;
};

class TrustedDownloadTest : public GameTest {
protected:
    void SetUp() override { game.launch(); }

    /// The settings as the app would hand them over, naming the authorities or not.
    static void trust(const std::string& authorities) {
        // An empty argument leaves the key out altogether, which is not the same as naming an
        // empty path.
        const std::string text =
            authorities.empty() ? "{}" : R"({"certificateAuthorities": ")" + authorities + "\"}";
        ASSERT_EQ(Json::findFault(text, [](Json root) { useServiceSettings(ServiceSettings::read(root)); }),
                  "");
    }

    SignedServer server;
};

TEST_F(TrustedDownloadTest, APictureComesOnlyFromAServerSignedByTheNamedAuthorities) {
    const std::string drawn = files().writablePath() + "drawn.png";
    ASSERT_TRUE(Image::filled(30, 20, colors::kRed).savePng(drawn));
    server.serve("/face", files().read(drawn));
    const std::string url = server.url("/face");
    const struct {
        std::string authorities;
        bool trusted;
    } cases[] = {
        {server.keys / "authority.pem", true},
        {server.keys / "folder", true},
        {server.keys / "stranger.pem", false},
        {"", false},
    };
    for (const auto& [authorities, trusted] : cases) {
        SCOPED_TRACE(authorities);
        trust(authorities);
        Sprite* sprite = game.app().add(make<Sprite>(), {});
        bool failed = false;
        ImageLoader::loadImage(url, sprite, {60, 40}, Pic::DefaultAvatar, TYPE_SCALE::Fit, {},
                               [&] { failed = true; });
        // Ends on either outcome, so a wrong one shows up in the checks below instead of as a
        // timeout.
        game.waitForThreads([&] { return failed || sprite->size() == Size(30, 20); });
        EXPECT_EQ(failed, !trusted);
        EXPECT_EQ(files().exists(ImageCacheFile(url)), trusted);
        EXPECT_EQ(game.logged("http: refused " + url), !trusted);
        // A picture cached by a trusted case would satisfy the next one without any connection,
        // and the refusals would go untested.
        std::filesystem::remove_all(files().writablePath() + "cacle_img");
        game.stop();
        game.launch();
    }
}

}  // namespace
