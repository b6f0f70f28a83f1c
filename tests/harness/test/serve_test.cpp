// Starts corvane-serve as its own process and talks to it over HTTP, as the browser tests do.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <thread>
#include <utility>

#include "app/dispatch/call_message.hpp"
#include "app/json.hpp"
#include "app/platform/file_io.hpp"
#include "assets/asset_store.hpp"
#include "tests/support/ended_process.hpp"
#include "tests/support/scoped_data_dir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Every path under `folder` with its size (0 for folders), in order.
std::vector<std::pair<std::string, std::uintmax_t>> folder_listing(const fs::path& folder) {
  std::vector<std::pair<std::string, std::uintmax_t>> listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    listing.emplace_back(entry.path().lexically_relative(folder).string(),
                         entry.is_regular_file() ? entry.file_size() : 0);
  std::sort(listing.begin(), listing.end());
  return listing;
}

class ServeProcess {
 public:
  // With `with_errors`, what it writes on the standard error stream comes first_line's way too.
  explicit ServeProcess(std::vector<std::string> extra = {}, bool with_errors = false) {
    std::vector<std::string> args = {CORVANE_SERVE, "--port", "0"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (with_errors) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    int spawned = posix_spawn(&pid_, CORVANE_SERVE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) throw std::runtime_error("spawn failed");
    output_ = ::fdopen(fds[0], "r");
    char line[256] = {};
    if (std::fgets(line, sizeof line, output_) != nullptr) first_line_ = line;
    std::smatch match;
    if (std::regex_match(first_line_, match,
                         std::regex(R"(listening on http://127\.0\.0\.1:(\d+)\n)")))
      port_ = std::stoi(match[1]);
  }
  ~ServeProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ != nullptr) std::fclose(output_);
  }

  const std::string& first_line() const { return first_line_; }
  int port() const { return port_; }

  // {"ok": ..., ...} of one POST /invoke; checks the HTTP status is 200.
  app::Json invoke(const std::string& body) {
    httplib::Client client("127.0.0.1", port_);
    // A new save takes about a second, many more while every other suite runs beside it: the
    // client's own five seconds would cut it short.
    client.set_read_timeout(120, 0);
    auto response = client.Post("/invoke", body, "application/json");
    if (!response) return "no response: " + httplib::to_string(response.error());
    EXPECT_EQ(response->status, 200) << body;
    return app::Json::parse(response->body);
  }
  app::Json invoke(const std::string& cmd, const app::Json& args) {
    return invoke(app::Json{{"cmd", cmd}, {"args", args}}.dump());
  }

  // The exit status once the process, sent SIGTERM, has ended.
  int terminate() {
    int status = 0;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // The exit status once the process has ended by itself, or -1 after 10 seconds.
  int wait_for_exit() {
    for (int i = 0; i < 1000; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      ::usleep(10'000);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string first_line_;
  int port_ = -1;
};

TEST(CorvaneServe, AnnouncesItsPortAndAnswersInvokeCalls) {
  app::test::ScopedDataDir dir;
  ServeProcess serve({"--seed", "7"});
  ASSERT_GT(serve.port(), 0) << serve.first_line();

  struct Case {
    std::string body;
    app::Json answer;
  } cases[] = {
      {R"({"cmd":"app_info","args":{}})",
       {{"ok", true}, {"value", {{"version", "0.5.1"}, {"steam", false}}}}},
      {R"({"cmd":"coach_effects","args":{"recruiting":0,"scouting":0,"development":0}})",
       {{"ok", true},
        {"value",
         {{"pitches", 2}, {"budget", 20}, {"scouts", 1}, {"picks", 1}, {"next", {25, 34, 25}}}}}},
      {R"({"cmd":"App_info","args":{}})", {{"ok", false}, {"error", "Command App_info not found"}}},
      {R"({"cmd":"league_rules","args":{}})", {{"ok", false}, {"error", "no save is open"}}},
      {R"({"cmd":"log_error","args":{"message":"from the page"}})",
       {{"ok", true}, {"value", nullptr}}},
  };
  for (const auto& c : cases) EXPECT_EQ(serve.invoke(c.body), c.answer) << c.body;

  // It uses the data folder from the environment.
  auto log = app::platform::read_text_file(dir.logs() / "app.log");
  ASSERT_TRUE(log);
  EXPECT_TRUE(log->ends_with("] ui: from the page\n")) << *log;
}

TEST(CorvaneServe, RefusesMalformedRequestsWithAnError) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  for (const char* body : {"not json", R"({"args":{}})", R"({"cmd":3})"}) {
    app::Json answer = serve.invoke(body);
    EXPECT_EQ(answer["ok"], false) << body;
    EXPECT_TRUE(answer["error"].get<std::string>().starts_with("invalid request")) << answer;
  }
  EXPECT_EQ(serve.invoke(R"({"cmd":"app_info"})")["ok"], true) << "args may be left out";
}

TEST(CorvaneServe, RefusesRepeatedMembersAndTextArgumentsAsTheWindowDoes) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  const struct {
    const char* body;
    const char* error;
  } cases[] = {
      {R"({"cmd":"app_info","cmd":"quit_app"})", "duplicate field `cmd`"},
      {R"({"cmd":"quit_app","args":{},"args":{}})", "duplicate field `args`"},
      {R"({"cmd":"log_error","args":"text"})", "command arguments must be an object"},
      {R"({"cmd":"app_info","args":null})", "command arguments must be an object"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(serve.invoke(c.body), app::Json({{"ok", false}, {"error", c.error}})) << c.body;
  EXPECT_EQ(serve.invoke("app_info", app::Json::object())["ok"], true) << "nothing quit";
  EXPECT_FALSE(std::filesystem::exists(dir.logs())) << "nothing ran";
}

// Compressing per request took seconds for the bundle on a busy machine, long enough to time
// out a browser test's page load: files go out in their stored Brotli form, replies as they are.
TEST(CorvaneServe, SendsStoredBrotliAndCompressesNothingPerRequest) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  ASSERT_GT(serve.port(), 0);
  httplib::Client client("127.0.0.1", serve.port());
  client.set_decompress(false);
  const httplib::Headers brotli = {{"Accept-Encoding", "gzip, deflate, br"}};

  for (const auto& entry : assets::embedded_assets().entries()) {
    if (entry.path == "/index.html") continue;
    auto packed = client.Get(std::string(entry.path), brotli);
    ASSERT_TRUE(packed) << entry.path;
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "br") << entry.path;
    EXPECT_EQ(packed->body, std::string(reinterpret_cast<const char*>(entry.data), entry.size))
        << entry.path;
    auto plain = client.Get(std::string(entry.path));
    ASSERT_TRUE(plain) << entry.path;
    EXPECT_FALSE(plain->has_header("Content-Encoding")) << entry.path;
    EXPECT_EQ(plain->body, assets::brotli_decompress(entry.data, entry.size)) << entry.path;
  }

  auto page = client.Get("/", brotli);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->has_header("Content-Encoding"));
  EXPECT_NE(page->body.find("__corvane__"), std::string::npos) << "the page carries the bridge";

  auto reply =
      client.Post("/invoke", brotli, R"({"cmd":"app_info","args":{}})", "application/json");
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->has_header("Content-Encoding"));
  EXPECT_EQ(app::Json::parse(reply->body)["ok"], true);
}

TEST(CorvaneServe, RefusesAMemberRepeatedInsideTheArguments) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  const struct {
    const char* body;
    const char* error;
  } cases[] = {
      {R"({"cmd":"rushmore","args":{"scope":{"kind":"program","kind":"national"}}})",
       "duplicate field `kind`"},
      {R"({"cmd":"set_settings","args":{"settings":{"fullscreen":false,"fullscreen":true}}})",
       "duplicate field `fullscreen`"},
      {R"({"cmd":"create_save","args":{"name":"Twice","rules":{"field":8,"field":64}}})",
       "duplicate field `field`"},
      {R"({"cmd":"roster","args":{"programId":1,"programId":282}})", "duplicate field `programId`"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(serve.invoke(c.body), app::Json({{"ok", false}, {"error", c.error}})) << c.body;
  EXPECT_EQ(serve.invoke("list_saves", app::Json::object())["value"], app::Json::array())
      << "no save was made";
  EXPECT_EQ(serve.invoke("get_settings", app::Json::object())["value"]["fullscreen"], false)
      << "no setting was stored";
}

TEST(CorvaneServe, RefusesABodyPastTheLimitAndServesOn) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  const std::string huge = R"({"cmd":"log_error","args":{"message":")" +
                           std::string(app::dispatch::kMaxCallBytes, 'm') + "\"}}";
  EXPECT_EQ(
      serve.invoke(huge),
      app::Json({{"ok", false}, {"error", "request is too large: more than 33554432 bytes"}}));
  EXPECT_FALSE(std::filesystem::exists(dir.logs())) << "nothing ran";
  EXPECT_EQ(serve.invoke("app_info", app::Json::object())["ok"], true);
}

// The window has no content types: a body is a call whatever the client labels it, at any size
// up to the limit.
TEST(CorvaneServe, AnswersALargeBodyWhateverItsContentType) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  httplib::Client client("127.0.0.1", serve.port());
  const std::string message(9 * 1024, 'm');
  const std::string body = app::Json{{"cmd", "log_error"}, {"args", {{"message", message}}}}.dump();
  for (const char* type : {"application/x-www-form-urlencoded", "text/plain", "application/json",
                           "multipart/form-data; boundary=x"}) {
    auto response = client.Post("/invoke", body, type);
    ASSERT_TRUE(response) << type;
    EXPECT_EQ(response->status, 200) << type;
    EXPECT_EQ(app::Json::parse(response->body), app::Json({{"ok", true}, {"value", nullptr}}))
        << type;
  }
  auto log = app::platform::read_text_file(dir.logs() / "app.log");
  ASSERT_TRUE(log);
  EXPECT_EQ(std::count(log->begin(), log->end(), '\n'), 4) << "each call ran once";
  EXPECT_TRUE(log->ends_with("] ui: " + message + "\n"));
}

// httplib reads a body labelled multipart/form-data into parts, and answered one it couldn't
// with HTTP 400 and nothing: the body is refused as the text it is, like any other that isn't a
// call.
TEST(CorvaneServe, RefusesAMultipartBodyAsTheTextItIs) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  httplib::Client client("127.0.0.1", serve.port());
  const std::string form =
      "--x\r\nContent-Disposition: form-data; name=\"cmd\"\r\n\r\napp_info\r\n--x--\r\n";
  auto plain = client.Post("/invoke", form, "text/plain");
  ASSERT_TRUE(plain);
  const app::Json refusal = app::Json::parse(plain->body);
  ASSERT_EQ(refusal["ok"], false);
  EXPECT_TRUE(refusal["error"].get<std::string>().starts_with("invalid request: ")) << refusal;
  for (const char* type : {"multipart/form-data; boundary=x", "multipart/form-data; boundary=y",
                           "multipart/form-data"}) {
    auto response = client.Post("/invoke", form, type);
    ASSERT_TRUE(response) << type;
    EXPECT_EQ(response->status, 200) << type;
    EXPECT_EQ(response->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(app::Json::parse(response->body), refusal) << type;
  }
  httplib::MultipartFormDataItems items = {{"cmd", "app_info", "", ""}};
  auto built = client.Post("/invoke", items);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->status, 200);
  EXPECT_EQ(app::Json::parse(built->body)["ok"], false) << built->body;
}

// A connected loopback socket, closed when it goes out of scope.
class RawConnection {
 public:
  RawConnection(int port, const std::string& sent) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ =
        ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd_, sent.data(), sent.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sent.size());
  }
  RawConnection(RawConnection&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {
    connected_ = other.connected_;
  }
  ~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool connected() const { return connected_; }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(CorvaneServe, AnswersPromptlyWhileOtherConnectionsIdle) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  ASSERT_GT(serve.port(), 0);
  // Connections that send nothing, and connections stuck half-way through their request (as a
  // client sending a byte at a time is): each holds one of the server's threads while it waits.
  std::vector<RawConnection> idle;
  for (int i = 0; i < 80; ++i) {
    idle.emplace_back(serve.port(), i < 40 ? "" : "POST /invoke HTTP/1.1\r\nHo");
    // Paced, so the server's short accept queue (5) never overflows into SYN retries.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (const auto& connection : idle) ASSERT_TRUE(connection.connected());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(serve.invoke("app_info", app::Json::object())["ok"], true);
  const auto took = std::chrono::steady_clock::now() - start;
  // A held-up server answers after its read timeout (5 s); a free one within milliseconds, or
  // a few seconds at most on a machine busy with the other suites.
  EXPECT_LT(took, std::chrono::seconds(3))
      << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

TEST(CorvaneServe, SendsCommandRepliesUncompressed) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  httplib::Client client("127.0.0.1", serve.port());
  const httplib::Headers asks_for_compression = {{"Accept-Encoding", "br, gzip, deflate"}};
  auto response = client.Post("/invoke", asks_for_compression, R"({"cmd":"app_info","args":{}})",
                              "application/json");
  ASSERT_TRUE(response);
  EXPECT_FALSE(response->has_header("Content-Encoding"))
      << response->get_header_value("Content-Encoding");
  EXPECT_EQ(app::Json::parse(response->body)["ok"], true) << response->body;
}

TEST(CorvaneServe, QuitAppEndsTheServerWithStatusZero) {
  app::test::ScopedDataDir dir;
  ServeProcess serve;
  ASSERT_GT(serve.port(), 0);
  serve.invoke("quit_app", app::Json::object());
  EXPECT_EQ(serve.wait_for_exit(), 0);
}

// Two servers on one data folder would each take the other's open save to delete or replace and
// sweep the other's files: the second start is refused before it touches the folder. The lock goes
// with the process, so a server that was killed never blocks the next.
// A sitting ended as a session's log-out ends the window: the open save closes cleanly, taking its
// log into the file, so the next sitting finds no log to judge.
TEST(CorvaneServe, SigtermClosesTheOpenSaveAsTheWindowDoes) {
  app::test::ScopedDataDir dir;
  ServeProcess serve({"--seed", "7"});
  ASSERT_GT(serve.port(), 0) << serve.first_line();
  const app::Json created = serve.invoke(
      "create_save", {{"name", "Open League"}, {"universe", nullptr}, {"rules", nullptr}});
  ASSERT_TRUE(created.is_object() && created["ok"] == true) << created.dump();
  const app::Json programs = serve.invoke("list_programs", app::Json::object());
  ASSERT_TRUE(programs["ok"] == true && !programs["value"].empty()) << programs.dump();
  const app::Json played =
      serve.invoke("choose_program", {{"programId", programs["value"][0]["id"]},
                                      {"firstName", "Gale"},
                                      {"lastName", "Day"},
                                      {"recruiting", 34},
                                      {"scouting", 33},
                                      {"development", 33}});
  ASSERT_TRUE(played.is_object() && played["ok"] == true) << played.dump();
  const fs::path wal = dir.data() / "saves" / "open-league.sqlite-wal";
  ASSERT_GT(fs::file_size(wal), 32u) << "the open save's log holds writes";

  EXPECT_EQ(serve.terminate(), 0);
  EXPECT_FALSE(fs::exists(wal));
}

TEST(CorvaneServe, ASecondServerOnOneDataFolderIsRefusedAndChangesNothing) {
  app::test::ScopedDataDir dir;
  const fs::path leftover =
      dir.data() / ("settings.json.tmp-" + std::to_string(app::test::ended_process_id()) + "-0");
  std::optional<ServeProcess> first(std::in_place, std::vector<std::string>{"--seed", "7"});
  ASSERT_GT(first->port(), 0) << first->first_line();
  const app::Json created = first->invoke(
      "create_save", {{"name", "Open League"}, {"universe", nullptr}, {"rules", nullptr}});
  ASSERT_TRUE(created.is_object() && created["ok"] == true) << created.dump();
  app::test::write_file(leftover, "{");
  const auto before = folder_listing(dir.data());

  for (int attempt = 0; attempt < 2; ++attempt) {
    ServeProcess second({}, true);
    EXPECT_EQ(second.first_line(),
              "corvane-serve: The game is already running. Close it before starting it again.\n");
    EXPECT_EQ(second.wait_for_exit(), 1);
  }
  EXPECT_EQ(folder_listing(dir.data()), before) << "the second start changed the folder";
  EXPECT_EQ(first->invoke("game_state", app::Json::object()), created);

  first.reset();  // ended by a signal, with its save still open
  ServeProcess next;
  ASSERT_GT(next.port(), 0) << next.first_line();
  EXPECT_FALSE(fs::exists(leftover)) << "it holds the folder, so it sweeps";
  const app::Json opened = next.invoke("open_save", {{"id", "open-league"}});
  EXPECT_EQ(opened, created);
}

}  // namespace
