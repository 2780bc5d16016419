/*
 * Plays both steps of a login. A proof for the login server is refused, queued or admitted by the
 * name of the chosen server, and admission hands out the game server's address with two pass
 * values. The client then joins the game server with those values, and onJoin() checks them.
 */
#include "app/login/LoginAnswers.h"

#include "foundation/text/Utf.h"

#include <arpa/inet.h>

namespace {

constexpr int32_t kUnderMaintenance = 3;
constexpr int kQueueLength = 3;
constexpr float kSecondsPerPlayer = 1;

const RegisterAnswers<LoginAnswers> registration;

} // namespace

LoginAnswers::LoginAnswers(StandInServer& server) : Answers(server) {
    answer(&LoginAnswers::onProof, &LoginAnswers::onJoin);
}

void LoginAnswers::onProof(const NET_C2L_proof_third& request) {
    // The request holds only a checksum of the server's name in UTF-16, so the known names are
    // hashed the same way and compared.
    const auto asksFor = [&](const char* name) { return request.serverNameCrc == _crc32(toUtf16(name)); };
    if (asksFor(kClosedServer))
        send(NET_L2C_proof_result{.result = kUnderMaintenance});
    else
        queue(asksFor(kFullServer) ? kQueueLength : 0);
}

void LoginAnswers::queue(int playersAhead) {
    if (playersAhead == 0)
        return admit();
    send(NET_L2C_queue{.playersAhead = playersAhead});
    // A queue of 3 announces 3, 2 and 1, a second apart, and admits the player after three
    // seconds.
    server().after(kSecondsPerPlayer, [this, playersAhead] { queue(playersAhead - 1); });
}

void LoginAnswers::admit() {
    const GameServerPass pass{.secondValue = kSecondPassValue,
                              .firstValue = kFirstPassValue,
                              .address = inet_addr(StandInServer::kHost),
                              .port = server().gamePort()};
    send(MessageWriter(NET_L2C_proof_result{}).append(pass));
}

void LoginAnswers::onJoin(const NET_SIC_join_game& request) {
    // A client that did not bring the pass from admit() loses its line without an answer.
    if (request.firstValue != kFirstPassValue || request.secondValue != kSecondPassValue)
        return server().dropLine();
    send(NET_SIS_synchronize_time{.time = GetCurrentDWORDTime()});
    send(NET_SIS_join_game{});
}
