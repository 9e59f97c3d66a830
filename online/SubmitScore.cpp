#include "online/SubmitScore.h"

#include "online/ScorePayload.h"
#include "online/ScoreServer.h"
#include "online/ServerAddress.h"
#include "shell/Form1.h"
#include "shell/GameState.h"

#include <exception>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view VersionRequest = "/cgi/version.pl?version&prg=Brontovar";
constexpr std::string_view SubmissionRequest = "/cgi/version.pl?hs&prg=Brontovar&inf=";
constexpr std::string_view ServerReady = "OK";
constexpr std::string_view WaitText = "Please Wait...";
constexpr int WaitX = 340;
constexpr int WaitY = 320;
constexpr TColor WaitColor = RGB(255, 0, 0);

// The reply's body, or nothing at all when there was no usable reply: a failed request costs
// the player nothing but the online entry.
std::string GetOrNothing(const std::optional<TServerAddress>& Server, const std::string& Target) {
    if (!Server)
        return {};
    try {
        return Form1->Platform.http().get(Server->Host, Server->Port, Target);
    } catch (const std::exception&) {
        return {};
    }
}

// Frames stop while the requests run, so the waiting text goes on screen straight away.
void ShowWaitText() {
    if (!Form1->DXDraw1.CanDraw())
        return;
    Form1->DrawOnBackBuffer([](TCanvas& Canvas) {
        Canvas.Font.Color = WaitColor;
        Canvas.TextOut(WaitX, WaitY, WaitText);
    });
    Form1->DXDraw1.Flip();
}

} // namespace

void SubmitScore(const std::string& EnteredName, int32_t Score, const std::string& PlayerName) {
    G.Sending = true;
    G.SendTick->Shown = false;
    ShowWaitText();
    const std::optional<TServerAddress> server = ParseServerAddress(ScoreServer);
    const std::string reply = GetOrNothing(server, std::string(VersionRequest));
    if (!reply.starts_with(ServerReady)) {
        Form1->ShowMessage("Can't connect to server!");
        G.SendTick->Shown = true;
        G.Sending = false;
    }
    // Even so the result goes out, with whatever token the reply held.
    const std::string payload = ScorePayload::BuildPayload(
        EnteredName, Score, ScorePayload::TokenFromReply(reply), PlayerName);
    GetOrNothing(server, std::string(SubmissionRequest) + ScorePayload::EncodePayload(payload));
}
