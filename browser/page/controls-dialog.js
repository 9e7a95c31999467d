// The page's own settings of the controls (look speed, invert), in a dialog opened from a button
// shown while a level is paused; kept in the page's storage by PageSettings.
import { LOOK_SPEEDS } from './page-settings.js';

const $ = (id) => document.getElementById(id);

export class ControlsDialog {
  // shown(): whether the button that opens it shows now (read each animation frame).
  constructor(settings, shown) {
    this.settings = settings;
    this.dialog = $('controls-dialog');
    const open = $('controls-open');
    const speed = $('look-speed');
    const invert = $('invert-look');
    speed.min = LOOK_SPEEDS.min;
    speed.max = LOOK_SPEEDS.max;
    open.addEventListener('click', () => {
      speed.value = settings.get('lookSpeed');
      invert.checked = settings.get('invertLook');
      this.dialog.showModal();
    });
    speed.addEventListener('input', () => settings.set('lookSpeed', Number(speed.value)));
    invert.addEventListener('change', () => settings.set('invertLook', invert.checked));
    $('controls-done').addEventListener('click', () => this.dialog.close());
    const follow = () => {
      const want = !shown();
      if (open.hidden !== want) open.hidden = want;
      requestAnimationFrame(follow);
    };
    requestAnimationFrame(follow);
  }
}
