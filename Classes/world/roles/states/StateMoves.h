// What the local and the remote family of states do alike.
#pragma once

class Role;

/// Moves the role towards its move target at the fixed speed of charges and knock-backs. True when it has arrived.
bool dashToTarget(Role& role, float seconds);

void beginAssault(Role& role);
void endAssault(Role& role);
void beginRepel(Role& role);

/// Whether a sitting role is free to obey a forced stand: it no longer keeps a stall or practises.
bool mayLeaveSeat(const Role& role);
