// The colours of each environment's look and of each sky. A look names the colours its kinds
// are painted; the shapes come from the game's layout.
export const LOOKS = {
  woodland: {
    ground: 0x5f7d3a, ground2: 0x4f6c31, hill: 0x56733a, far: 0x4a6632,
    wall: 0x8a6a46, roof: 0x5a3a2a, trim: 0x3c2a1e, stone: 0x8d8d86, metal: 0x5a5f58,
    crate: 0x9b7a4a, leaf: 0x2f5a2a, leaf2: 0x41702f, trunk: 0x5a4130, rock: 0x7f7d76, fog: [90, 420],
  },
  desert: {
    ground: 0xd6b57c, ground2: 0xc9a56a, hill: 0xdcbc84, far: 0xcfae78,
    wall: 0xcf9f6a, roof: 0xb8865a, trim: 0x6b4a2e, stone: 0xb59b77, metal: 0x6e6a60,
    crate: 0xa27c4e, leaf: 0x5d7a37, leaf2: 0x7a8f45, trunk: 0x7a5a3a, rock: 0xa88a64, fog: [80, 400],
  },
  ruins: {
    ground: 0x5d5a55, ground2: 0x4f4c48, hill: 0x625b50, far: 0x4e4a44,
    wall: 0x8e8a82, roof: 0x6a6660, trim: 0x2e2c2a, stone: 0x77736c, metal: 0x4c4f52,
    crate: 0x7a5e3e, leaf: 0x4a4a36, leaf2: 0x55553f, trunk: 0x3e342c, rock: 0x6a665f, fog: [60, 330],
  },
  base: {
    ground: 0x8a7a56, ground2: 0x7c6d4b, hill: 0x6f7a45, far: 0x6a7444,
    wall: 0x7d8263, roof: 0x5d6349, trim: 0x3a3d30, stone: 0x9a9a92, metal: 0x5f6650,
    crate: 0x6d7040, leaf: 0x3f6030, leaf2: 0x4f7038, trunk: 0x5a4634, rock: 0x85827a, fog: [90, 420],
  },
  harbour: {
    ground: 0x6b6e70, ground2: 0x5e6163, hill: 0x5d6a58, far: 0x55605a,
    wall: 0x8c7f72, roof: 0x4d5a66, trim: 0x2c3034, stone: 0x9a9a95, metal: 0xc0892e,
    crate: 0x2f6f8f, leaf: 0x3f5a36, leaf2: 0x4c6a3e, trunk: 0x4a3a2c, rock: 0x74746f, fog: [60, 340],
  },
  village: {
    ground: 0x6f9440, ground2: 0x628737, hill: 0x6a8d3d, far: 0x5f8238,
    wall: 0xe3d7bd, roof: 0x9a4030, trim: 0x5a3b26, stone: 0x9b968a, metal: 0x6b6b66,
    crate: 0xa5824e, leaf: 0x3d6e2c, leaf2: 0x5a8a38, trunk: 0x5e452f, rock: 0x8b887f, fog: [100, 440],
  },
  snowfield: {
    ground: 0xe8edf2, ground2: 0xd9e1ea, hill: 0xf2f5f8, far: 0xdde4ec,
    wall: 0x8e9296, roof: 0xdfe6ec, trim: 0x3a3f44, stone: 0x9aa0a6, metal: 0x5b6168,
    crate: 0x6d6a48, leaf: 0x2e4a36, leaf2: 0xe9eef3, trunk: 0x4a3a2e, rock: 0x7d848c, fog: [70, 360],
  },
};

// Each sky: the colour at the top, at the horizon and of the sun, and the fog's.
export const SKIES = {
  'Sky0-Clear': { top: 0x3d7fd1, horizon: 0xbfdcf2, sun: 0xfff6d8, fog: 0xb7d3ea, sunAt: [0.45, 0.55, -0.7] },
  'Sky1-Desert': { top: 0x6aa0cf, horizon: 0xf0dcb4, sun: 0xfff0c0, fog: 0xe6d3ad, sunAt: [0.6, 0.45, -0.65] },
  'Sky2-Dusk': { top: 0x2c2f5e, horizon: 0xf08a5a, sun: 0xffc27a, fog: 0xc98068, sunAt: [0.7, 0.12, -0.7] },
  'Default-Skybox': { top: 0x6d8fb0, horizon: 0xc3d1dc, sun: 0xffffff, fog: 0xb9c7d3, sunAt: [0.4, 0.6, -0.7] },
};
