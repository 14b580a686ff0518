# Address and undefined-behaviour sanitizers: -DPANUVO_SANITIZE=ON
