import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './App';
import { canZoomWebView } from './api/bridge';
import { setShellZoom } from './prefs/uiScale';
import './index.css';
import './theme/theme.css';

// In the desktop window the UI scale zooms the whole web view through the shell.
if (canZoomWebView()) setShellZoom((scale) => import('./api/webview').then((m) => m.setZoom(scale)));

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
