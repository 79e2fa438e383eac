# The configuration of build/, shared by run.sh and test.sh so that each reuses what the other
# built: RelWithDebInfo's -O2, without the debug information. Nothing these scripts run reads
# it, and leaving it out takes about a quarter off each compile and most of each link (CI's two
# cores feel it most). Configure a tree of your own with plain RelWithDebInfo for a debugger.
BUILD_CONFIG=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
              "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
